#include "content/models/Ground.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

constexpr float kStreetLength = 160.0f;
constexpr float kStreetCentreX = 14.0f;  // under the middle plot
// With the road 6 wide and the pavements 2, the street covers z from -5.5 to -15.5: road edges at
// -7.5 and -13.5, then a pavement beyond each.
constexpr float kRoadZ = -10.5f;
constexpr float kRoadWidth = 6.0f;
constexpr float kPavementWidth = 2.0f;

// A cheap, steady variation in 0..1 from a position, so tints look hand-placed and every
// run looks the same.
float Mottle(float x, float z) {
    // Scaling a sine by a large number makes its fraction jump between nearby positions.
    // Subtracting the floor, rather than truncating, keeps negative values in range: -2.3 gives
    // 0.7.
    const float s = std::sin(x * 12.9898f + z * 78.233f) * 43758.547f;
    return s - std::floor(s);
}

engine::Color Shade(float light) {
    return {light, light, light, 1.0f};
}

void GrassAndHills(StaticParts& parts, const Materials& m) {
    // The lawn, its vertices tinted a little each so it does not read as one flat sheet.
    auto lawn = engine::PlaneMesh({kStreetLength, 120.0f}, 32, 24);
    std::vector<engine::Color> tints;
    // One tint per vertex, in the mesh's own order, as SetColors takes them as a list. They range
    // from 0.88 to 1.
    for (const glm::vec3& v : lawn->Vertices())
        tints.push_back(Shade(0.88f + 0.12f * Mottle(v.x, v.z)));
    lawn->SetColors(std::move(tints));
    parts.Add(m.grass, *lawn, Pose({kStreetCentreX, 0, 15}));
    // Hills: big low domes, bluer with distance.
    struct Hill {
        glm::vec3 at;
        glm::vec3 size;
    };
    constexpr std::array kHills = {
        Hill{{-30, 0, 60}, {60, 10, 30}}, Hill{{20, 0, 70}, {70, 14, 30}},
        Hill{{70, 0, 58}, {55, 9, 28}},   Hill{{-55, 0, 20}, {30, 6, 50}},
        Hill{{85, 0, 15}, {30, 6, 50}},
    };
    const auto dome = DomeMesh(24, 8);
    for (const Hill& hill : kHills) {
        // Distance is judged by z alone: a hill at z = 70 gives 1 and the tint {0.75, 0.85, 1},
        // while one at z = 20 gives about 0.17 and stays greener.
        const float far = std::clamp((hill.at.z - 10.0f) / 60.0f, 0.0f, 1.0f);
        parts.Add(m.grass, *dome, Pose(hill.at, {}, hill.size),
                  {0.85f - 0.1f * far, 0.9f - 0.05f * far, 0.9f + 0.1f * far, 1.0f});
    }
}

void Street(StaticParts& parts, const Materials& m) {
    // The slab's top is at y = 0.02, just above the lawn at 0, so the two do not flicker; the
    // dashes start at that height.
    parts.Add(m.asphalt, *engine::BoxMesh({kStreetLength, 0.04f, kRoadWidth}),
              Pose({kStreetCentreX, 0.0f, kRoadZ}));
    // Lane dashes down the middle.
    const auto dash = engine::BoxMesh({2.0f, 0.01f, 0.15f});
    // Dashes 2 long every 4 leave equal gaps. The first centre is at x = -64 and the last at 92,
    // so none sticks out past the street's ends at -66 and 94.
    for (float x = kStreetCentreX - kStreetLength * 0.5f + 2.0f;
         x < kStreetCentreX + kStreetLength * 0.5f; x += 4.0f) {
        parts.Add(m.concrete, *dash, Pose({x, 0.025f, kRoadZ}));
    }
    // A pavement each side, in slabs of alternating shade, with a kerb on the road side.
    const auto slab = engine::BoxMesh({1.96f, 0.12f, kPavementWidth - 0.2f});
    const auto kerb = engine::RoundedBoxMesh({kStreetLength, 0.16f, 0.2f}, 0.04f, 1);
    for (const float side : {1.0f, -1.0f}) {
        // On the near side this gives z = -6.5 and a kerb at -7.4. Shifting the slabs by 0.1 away
        // from the road makes them run from -7.3, the kerb's back, to the pavement's edge at -5.5.
        const float z = kRoadZ + side * (kRoadWidth + kPavementWidth) * 0.5f;
        const float kerbZ = kRoadZ + side * (kRoadWidth * 0.5f + 0.1f);
        parts.Add(m.concrete, *kerb, Pose({kStreetCentreX, 0.08f, kerbZ}), Shade(0.85f));
        // A darker bed under the slabs shows in the joints.
        parts.Add(m.concrete, *engine::BoxMesh({kStreetLength, 0.1f, kPavementWidth - 0.2f}),
                  Pose({kStreetCentreX, 0.05f, z + side * 0.1f}), Shade(0.6f));
        int index = 0;
        for (float x = kStreetCentreX - kStreetLength * 0.5f + 1.0f;
             x < kStreetCentreX + kStreetLength * 0.5f; x += 2.0f, ++index) {
            parts.Add(m.concrete, *slab, Pose({x, 0.06f, z + side * 0.1f}),
                      Shade(index % 2 == 0 ? 1.0f : 0.93f));
        }
    }
}

void TreesAndBushes(StaticParts& parts, const Materials& m) {
    const auto trunk = engine::CylinderMesh(0.14f, 1.0f, 10);
    const auto ball = engine::SphereMesh(0.5f, 14, 9);
    const auto cone = engine::ConeMesh(0.5f, 1.0f, 14);
    // Their shadows fall on the grass and the pavement, where a rougher ball casts the same.
    const auto ballShadow = engine::SphereMesh(0.5f, 8, 5);
    const auto coneShadow = engine::ConeMesh(0.5f, 1.0f, 8);
    // Round trees between the plots and along the far pavement, pines behind.
    constexpr std::array kRoundTrees = {
        glm::vec3(-7, 0, -2),  glm::vec3(7, 0, 1),       glm::vec3(21, 0, -1),
        glm::vec3(35, 0, 2),   glm::vec3(-2, 0, -18),    glm::vec3(12, 0, -18.5f),
        glm::vec3(26, 0, -18), glm::vec3(40, 0, -17.5f), glm::vec3(-12, 0, 9),
    };
    for (const glm::vec3& at : kRoundTrees) {
        const float size = 0.85f + 0.3f * Mottle(at.x, at.z);
        parts.Add(m.wood, *trunk,
                  Pose(at + glm::vec3(0, 1.0f * size, 0), {}, {size, 2 * size, size}),
                  Shade(0.75f));
        parts.Add(m.leaves, *ball,
                  Pose(at + glm::vec3(0, 2.6f * size, 0), {}, glm::vec3(2.4f * size)), Shade(0.94f),
                  ballShadow.get());
        parts.Add(m.leaves, *ball,
                  Pose(at + glm::vec3(0.6f, 3.3f, 0.3f) * size, {}, glm::vec3(1.6f * size)),
                  Shade(1.0f), ballShadow.get());
        parts.Add(m.leaves, *ball,
                  Pose(at + glm::vec3(-0.7f, 2.2f, -0.2f) * size, {}, glm::vec3(1.5f * size)),
                  Shade(0.9f), ballShadow.get());
    }
    constexpr std::array kPines = {
        glm::vec3(-4, 0, 10), glm::vec3(4, 0, 12),   glm::vec3(11, 0, 9.5f),
        glm::vec3(18, 0, 12), glm::vec3(25, 0, 10),  glm::vec3(32, 0, 11.5f),
        glm::vec3(44, 0, 8),  glm::vec3(-16, 0, -2),
    };
    for (const glm::vec3& at : kPines) {
        const float size = 0.9f + 0.4f * Mottle(at.z, at.x);
        parts.Add(m.wood, *trunk, Pose(at + glm::vec3(0, 0.5f * size, 0), {}, {size, size, size}),
                  Shade(0.7f));
        for (int tier = 0; tier < 3; ++tier) {
            const float t = static_cast<float>(tier);
            parts.Add(m.leaves, *cone,
                      Pose(at + glm::vec3(0, (1.6f + 1.1f * t) * size, 0), {},
                           glm::vec3(2.6f - 0.6f * t, 1.8f, 2.6f - 0.6f * t) * size),
                      {0.75f + 0.05f * t, 0.9f + 0.04f * t, 0.85f, 1.0f}, coneShadow.get());
        }
    }
    // Bushes at the front corners of each plot, by the pavement.
    for (const float plotX : {0.0f, 14.0f, 28.0f}) {
        for (const float side : {-1.0f, 1.0f}) {
            const glm::vec3 at(plotX + side * 5.8f, 0, -4.8f);
            parts.Add(m.leaves, *ball, Pose(at + glm::vec3(0, 0.35f, 0), {}, {1.2f, 0.9f, 1.0f}),
                      Shade(0.95f), ballShadow.get());
            parts.Add(m.leaves, *ball,
                      Pose(at + glm::vec3(side * 0.5f, 0.3f, 0.4f), {}, {0.9f, 0.7f, 0.8f}),
                      Shade(1.0f), ballShadow.get());
        }
    }
}

}  // namespace

engine::GameObject& Ground(engine::GameObject& parent) {
    engine::GameObject& ground =
        StaticModel(parent, "Ground", [](StaticParts& parts, const Materials& m) {
            GrassAndHills(parts, m);
            Street(parts, m);
            TreesAndBushes(parts, m);
        });
    const Materials& m = ModelCache::Of(parent.GetEngine()).GetMaterials();
    // The hills use the grass material too, so they are covered by this. Wood and leaves are left
    // out of the list.
    CastNoShadows(ground, {&m.grass, &m.asphalt, &m.concrete});
    return ground;
}

}  // namespace content::models
