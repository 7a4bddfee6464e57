#include "content/models/Yard.h"

#include <algorithm>
#include <cmath>

#include "content/models/Lawn.h"
#include "content/models/ModelKit.h"
#include "platform/engine/Random.h"

namespace content::models {
namespace {

// The bed's soil is raised a little above the lawn, inside a border a little higher still.
constexpr float kSoilTop = 0.1f;
constexpr float kBorderHeight = 0.14f;
constexpr float kBorderWidth = 0.07f;
constexpr engine::Color kSoil{0.55f, 0.42f, 0.36f, 1.0f};
constexpr engine::Color kStem{0.55f, 0.8f, 0.45f, 1.0f};
constexpr engine::Color kBlossomHeart{1.0f, 0.85f, 0.3f, 1.0f};
// Flowers keep this far from the border and from a bush's middle (a share of its width).
constexpr float kFlowerMargin = 0.14f;
constexpr float kBushClearance = 0.45f;

void Soil(StaticParts& parts, const Materials& m, const FlowerBedStyle& style) {
    parts.Add(m.dirt, *engine::RoundedBoxMesh({style.size.x, kSoilTop, style.size.y}, 0.04f, 1),
              Pose({0, 0.5f * kSoilTop, 0}), kSoil);
    const glm::vec2 half = 0.5f * style.size;
    if (style.edging == BedEdging::Timber) {
        const auto alongX =
            engine::BoxMesh({style.size.x + 2 * kBorderWidth, kBorderHeight, kBorderWidth});
        const auto alongZ = engine::BoxMesh({kBorderWidth, kBorderHeight, style.size.y});
        for (const float s : {-1.0f, 1.0f}) {
            const float y = 0.5f * kBorderHeight;
            parts.Add(m.wood, *alongX, Pose({0, y, s * (half.y + 0.5f * kBorderWidth)}));
            parts.Add(m.wood, *alongZ, Pose({s * (half.x + 0.5f * kBorderWidth), y, 0}),
                      {0.92f, 0.92f, 0.92f, 1.0f});
        }
        return;
    }
    // Stones: rounded blocks shoulder to shoulder round the bed, of slightly uneven grey.
    // One step of rounding: a stone is a few pixels across in any view of the yard.
    const auto stone = engine::RoundedBoxMesh({1.0f, 1.0f, 1.0f}, 0.25f, 1);
    const auto stoneShadow = engine::BoxMesh({1.0f, 1.0f, 1.0f});
    constexpr float kStone = 0.2f;
    int index = 0;
    const auto lay = [&](glm::vec2 at, float yaw) {
        const float grey = 0.82f + 0.12f * static_cast<float>(index++ % 3) / 2.0f;
        parts.Add(m.concrete, *stone,
                  Pose({at.x, 0.5f * kBorderHeight, at.y}, {0, yaw, 0},
                       {kStone * 0.92f, kBorderHeight, kBorderWidth * 1.6f}),
                  {grey, grey, grey * 0.97f, 1.0f}, stoneShadow.get());
    };
    const int alongX = std::max(1, static_cast<int>(std::round(style.size.x / kStone)));
    const int alongZ = std::max(1, static_cast<int>(std::round(style.size.y / kStone)));
    for (const float s : {-1.0f, 1.0f}) {
        for (int i = 0; i < alongX; ++i) {
            const float x = -half.x + style.size.x * (static_cast<float>(i) + 0.5f) /
                                          static_cast<float>(alongX);
            lay({x, s * (half.y + 0.5f * kBorderWidth)}, 0.0f);
        }
        for (int i = 0; i < alongZ; ++i) {
            const float z = -half.y + style.size.y * (static_cast<float>(i) + 0.5f) /
                                          static_cast<float>(alongZ);
            lay({s * (half.x + 0.5f * kBorderWidth), z}, 90.0f);
        }
    }
}

void Bushes(StaticParts& parts, const Materials& m, const FlowerBedStyle& style) {
    const auto ball = engine::SphereMesh(0.5f, 12, 8);
    for (const Bush& bush : style.bushes) {
        const glm::vec3 at(bush.at.x, kSoilTop, bush.at.y);
        const float s = bush.size;
        // The ball is 1 across, so the scale is the bush's width directly. Its centre is at 0.35
        // of that width and its half height is 0.4, so it sinks 0.05 into the soil and never
        // hovers: 2.5 cm for a bush of 0.5.
        parts.Add(m.leaves, *ball, Pose(at + glm::vec3(0, 0.35f * s, 0), {}, {s, 0.8f * s, s}),
                  bush.tint);
        parts.Add(m.leaves, *ball,
                  Pose(at + glm::vec3(0.25f * s, 0.3f * s, -0.15f * s), {}, glm::vec3(0.6f * s)),
                  bush.tint * glm::vec4(1.08f, 1.08f, 1.08f, 1.0f));
        parts.Add(m.leaves, *ball,
                  Pose(at + glm::vec3(-0.22f * s, 0.25f * s, 0.18f * s), {}, glm::vec3(0.55f * s)),
                  bush.tint * glm::vec4(0.92f, 0.92f, 0.92f, 1.0f));
    }
}

// Where the flowers stand: scattered over the bed, clear of its border and of the bushes.
std::vector<glm::vec2> FlowerSpots(const FlowerBedStyle& style) {
    engine::Random scatter(style.seed);
    // A bed of 2 by 1 leaves ±0.86 by ±0.36 for the flowers. Both sides must be longer than 0.28,
    // twice the margin, for the ranges below to run upwards.
    const glm::vec2 half = 0.5f * style.size - kFlowerMargin;
    std::vector<glm::vec2> spots;
    // A bed crowded with bushes takes fewer flowers rather than stacking them.
    for (int tries = 0; tries < 20 * style.flowers && std::ssize(spots) < style.flowers; ++tries) {
        const glm::vec2 at(scatter.Range(-half.x, half.x), scatter.Range(-half.y, half.y));
        const bool clear =
            std::none_of(style.bushes.begin(), style.bushes.end(), [&](const Bush& b) {
                // For a bush of 0.5 this is 0.225 + 0.06 = 0.285 from its middle, a little beyond
                // its half width of 0.25.
                return glm::distance(at, b.at) < kBushClearance * b.size + 0.06f;
            });
        if (clear) spots.push_back(at);
    }
    return spots;
}

void Flowers(StaticParts& parts, const Materials& m, const FlowerBedStyle& style) {
    const auto stem = engine::CylinderMesh(0.012f, 1.0f, 5);
    // Leaves and petals alike are small squashed balls, a few pixels across: five segments
    // look as round as more.
    const auto blob = engine::SphereMesh(0.5f, 5, 3);
    engine::Random vary(style.seed + 1);
    int index = 0;
    for (const glm::vec2 spot : FlowerSpots(style)) {
        const float height = style.flowerHeight * vary.Range(0.75f, 1.15f);
        const float turn = vary.Range(0.0f, 360.0f);
        const glm::vec3 at(spot.x, kSoilTop, spot.y);
        parts.Add(m.leaves, *stem, Pose(at + glm::vec3(0, 0.5f * height, 0), {}, {1, height, 1}),
                  kStem);
        for (const float side : {0.0f, 180.0f}) {
            parts.Add(m.leaves, *blob,
                      Pose(at, {0, turn + side, 0}) *
                          Pose({0.05f, 0.03f, 0}, {0, 0, 25}, {0.1f, 0.03f, 0.05f}),
                      kStem);
        }
        const engine::Color colour =
            style.blossoms[static_cast<size_t>(index++) % style.blossoms.size()];
        const glm::vec3 head = at + glm::vec3(0, height, 0);
        for (int i = 0; i < 5; ++i) {
            parts.Add(m.paint, *blob,
                      Pose(head, {0, turn + 72.0f * static_cast<float>(i), 0}) *
                          Pose({0.045f, 0, 0}, {0, 0, 15}, {0.08f, 0.025f, 0.06f}),
                      colour);
        }
        parts.Add(m.paint, *blob, Pose(head + glm::vec3(0, 0.01f, 0), {}, glm::vec3(0.04f)),
                  kBlossomHeart);
    }
}

}  // namespace

engine::GameObject& YardLawn(engine::GameObject& parent, const std::string& name,
                             const std::vector<GroundRect>& patches) {
    // The model is stored under `name`, so another set of patches needs another name. The lambda
    // refers to the caller's vector and must not outlive it.
    engine::GameObject& lawn =
        StaticModel(parent, name, [&patches](StaticParts& parts, const Materials& m) {
            for (const GroundRect& patch : patches)
                ShortGrass(parts, m, patch.Size(), patch.Centre());
        });
    CastNoShadows(lawn, {&ModelCache::Of(parent.GetEngine()).GetMaterials().grass});
    return lawn;
}

FlowerBedParts FlowerBed(engine::GameObject& parent, const FlowerBedStyle& style) {
    FlowerBedParts parts;
    parts.bed = &StaticModel(parent, style.name + " Bed",
                             [&style](StaticParts& p, const Materials& m) { Soil(p, m, style); });
    CastNoShadows(*parts.bed, {&ModelCache::Of(parent.GetEngine()).GetMaterials().dirt});
    parts.bushes =
        &StaticModel(parent, style.name + " Bushes",
                     [&style](StaticParts& p, const Materials& m) { Bushes(p, m, style); });
    parts.flowers =
        &StaticModel(parent, style.name + " Flowers",
                     [&style](StaticParts& p, const Materials& m) { Flowers(p, m, style); });
    // A flower's shadow is a speck nobody makes out on the soil.
    const Materials& materials = ModelCache::Of(parent.GetEngine()).GetMaterials();
    CastNoShadows(*parts.flowers, {&materials.leaves, &materials.paint});
    return parts;
}

}  // namespace content::models
