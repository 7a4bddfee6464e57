#include "content/models/Fence.h"

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

constexpr float kHalf = kFenceSectionLength * 0.5f;
constexpr engine::Color kWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr engine::Color kWhiteShade{0.88f, 0.88f, 0.86f, 1.0f};

void Post(StaticParts& parts, const std::shared_ptr<engine::Material>& material, float height,
          const engine::Color& tint) {
    parts.Add(material, *engine::BoxMesh({0.1f, height, 0.1f}), Pose({-kHalf, height * 0.5f, 0}),
              tint);
    parts.Add(material, *engine::BoxMesh({0.13f, 0.04f, 0.13f}), Pose({-kHalf, height + 0.02f, 0}),
              tint);
}

void WhitePicket(StaticParts& parts, const Materials& m) {
    Post(parts, m.paint, 1.0f, kWhite);
    for (const float y : {0.25f, 0.7f})
        parts.Add(m.paint, *engine::BoxMesh({kFenceSectionLength, 0.07f, 0.04f}),
                  Pose({0, y, -0.04f}), kWhiteShade);
    // Five pickets with pointed tops, a hand apart.
    const auto picket = engine::BoxMesh({0.09f, 0.78f, 0.025f});
    // A square turned 45 degrees: its diagonal, 0.064 * 1.414 = 0.09, matches the picket's width,
    // and centring it on the picket's top edge at 0.43 + 0.39 = 0.82 leaves the upper half showing
    // as the point.
    const auto tip = engine::BoxMesh({0.064f, 0.064f, 0.025f});
    for (int i = 0; i < 5; ++i) {
        const float x = -kHalf + 0.14f + 0.18f * static_cast<float>(i);
        parts.Add(m.paint, *picket, Pose({x, 0.43f, 0}), kWhite);
        parts.Add(m.paint, *tip, Pose({x, 0.82f, 0}, {0, 0, 45}), kWhite);
    }
}

void Ranch(StaticParts& parts, const Materials& m) {
    Post(parts, m.wood, 1.05f, {0.78f, 0.56f, 0.36f, 1.0f});
    // Rails are seen from the front and back: only the edges round those are rounded.
    const glm::vec3 railSize{kFenceSectionLength, 0.12f, 0.05f};
    const auto rail = engine::BevelledFrontBoxMesh(railSize, 0.02f);
    const auto railShadow = engine::BoxMesh(railSize);
    for (const float y : {0.3f, 0.6f, 0.9f})
        parts.Add(m.wood, *rail, Pose({0, y, 0}), {0.95f, 0.74f, 0.5f, 1.0f}, railShadow.get());
}

void Hedge(StaticParts& parts, const Materials& m) {
    Post(parts, m.wood, 0.75f, {0.7f, 0.5f, 0.33f, 1.0f});
    parts.Add(m.wood, *engine::BoxMesh({kFenceSectionLength, 0.08f, 0.05f}),
              Pose({0, 0.55f, -0.1f}), {0.85f, 0.64f, 0.42f, 1.0f});
    // Round bushes along the section, alternately lighter, so a run reads as one hedge.
    // A hedge runs round the whole plot: a bush is a few dozen pixels across and overlaps
    // its neighbours, where six latitude bands look as round as ten; fourteen segments
    // round, with the equator kept, give the bush the very bounds the fence's job sizes
    // its section by. Its shadow is a rougher ball still.
    const auto bush = engine::SphereMesh(0.5f, 14, 6);
    const auto bushShadow = engine::SphereMesh(0.5f, 6, 4);
    for (int i = 0; i < 3; ++i) {
        const float x = -kHalf + 0.2f + 0.32f * static_cast<float>(i);
        const float shade = i % 2 == 0 ? 1.0f : 0.88f;
        parts.Add(m.leaves, *bush, Pose({x, 0.42f, 0.05f}, {0, 0, 0}, {0.44f, 0.72f, 0.42f}),
                  {shade, shade, shade, 1.0f}, bushShadow.get());
    }
}

}  // namespace

engine::GameObject& FenceSection(engine::GameObject& parent, FenceStyle style) {
    switch (style) {
        case FenceStyle::Ranch:
            return StaticModel(parent, "FenceSector01 Ranch", Ranch);
        case FenceStyle::Hedge:
            return StaticModel(parent, "FenceSector01 Hedge", Hedge);
        case FenceStyle::WhitePicket:
            break;
    }
    // WhitePicket breaks out of the switch to here, so a value that matches no case also gets a
    // picket fence.
    return StaticModel(parent, "FenceSector01 Picket", WhitePicket);
}

}  // namespace content::models
