/*
 * Lays out three small ground markers from simple shapes, all resting on the same yellow ring.
 * Each public function gives StaticModel a name and a layout; the layout runs only while that name
 * is not yet cached, and later copies reuse its meshes. The name is the cache key, so it must stay
 * unique.
 */
#include "content/models/JobTools.h"

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

constexpr engine::Color kRing{1.0f, 0.82f, 0.22f, 1.0f};

void Ring(StaticParts& parts, const Materials& m, float radius) {
    parts.Add(m.plasticYellow, *engine::TorusMesh(radius, 0.035f, 32, 8), Pose({0, 0.04f, 0}),
              kRing);
}

void Mallet(StaticParts& parts, const Materials& m) {
    Ring(parts, m, 0.42f);
    // Tilted as if about to strike, head up.
    const glm::mat4 tilt = Pose({0, 0.1f, 0}, {0, 0, 25});
    // Poses multiply right to left: a part is first placed upright, then the shared tilt leans it,
    // so handle and head stay joined.
    parts.Add(m.wood, *engine::CylinderMesh(0.035f, 0.75f, 10), tilt * Pose({0, 0.38f, 0}),
              {0.85f, 0.66f, 0.45f, 1.0f});
    parts.Add(m.plasticRed, *engine::CylinderMesh(0.12f, 0.32f, 16),
              tilt * Pose({0, 0.78f, 0}, {0, 0, 90}));
    // The head is 0.32 long and ends at x = 0.16; this pad spans 0.14 to 0.18 and is 0.005 larger
    // in radius, so it wraps the end without sharing a surface.
    parts.Add(m.rubber, *engine::CylinderMesh(0.125f, 0.04f, 16),
              tilt * Pose({0.16f, 0.78f, 0}, {0, 0, 90}));
}

void Stack(StaticParts& parts, const Materials& m) {
    Ring(parts, m, 0.42f);
    parts.Add(m.wood, *engine::BoxMesh({0.5f, 0.04f, 0.5f}), Pose({0, 0.1f, 0}),
              {0.8f, 0.6f, 0.4f, 1.0f});
    const auto tile = engine::RoundedBoxMesh({0.4f, 0.05f, 0.4f}, 0.015f, 1);
    // Tiles 0.05 thick rise in steps of 0.055, which leaves 0.005 between them; the last one sits
    // at 0.315, turned 18 degrees.
    for (int i = 0; i < 4; ++i) {
        const float shade = i % 2 == 0 ? 1.0f : 0.9f;
        parts.Add(m.paint, *tile,
                  Pose({0.01f * static_cast<float>(i), 0.15f + 0.055f * static_cast<float>(i), 0},
                       {0, 6.0f * static_cast<float>(i), 0}),
                  {0.93f * shade, 0.84f * shade, 0.66f * shade, 1.0f});
    }
}

}  // namespace

engine::GameObject& FenceMallet(engine::GameObject& parent) {
    return StaticModel(parent, "Fence Mallet", Mallet);
}

engine::GameObject& TileStack(engine::GameObject& parent) {
    return StaticModel(parent, "Tile Stack", Stack);
}

engine::GameObject& CarryRing(engine::GameObject& parent) {
    return StaticModel(parent, "Carry Ring",
                       [](StaticParts& parts, const Materials& m) { Ring(parts, m, 0.7f); });
}

}  // namespace content::models
