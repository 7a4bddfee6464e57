/*
 * Builds a mower as a small tree: a root, the cached still model under it, and an empty chute
 * object on the model. Turning the body therefore carries the chute along, and hiding the root
 * hides both. The struct returned only points at these objects and does not own them.
 */
#include "content/models/LawnMower.h"

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

void Mower(StaticParts& parts, const Materials& m) {
    parts.Add(m.plasticRed, *engine::RoundedBoxMesh({0.46f, 0.14f, 0.5f}, 0.06f, 2),
              Pose({0, 0.16f, 0.04f}));
    parts.Add(m.plasticRed, *engine::CylinderMesh(0.12f, 0.08f, 16), Pose({0, 0.26f, 0.06f}),
              {0.85f, 0.85f, 0.85f, 1.0f});  // the motor's cap
    parts.Add(m.metal, *engine::CylinderMesh(0.05f, 0.05f, 12), Pose({0, 0.32f, 0.06f}));
    // The grass box behind the deck.
    parts.Add(m.plasticYellow, *engine::RoundedBoxMesh({0.36f, 0.2f, 0.22f}, 0.05f, 2),
              Pose({0, 0.24f, -0.3f}));
    // The centre height equals the radius, 0.075, so the wheels just touch the ground; the 90
    // degree turn lays their axles along x.
    const auto wheel = engine::CylinderMesh(0.075f, 0.05f, 14);
    for (const float x : {-0.25f, 0.25f}) {
        for (const float z : {-0.14f, 0.22f})
            parts.Add(m.rubber, *wheel, Pose({x, 0.075f, z}, {0, 0, 90}));
    }
    // The handle: two bars leaning back, a cross bar and a grip.
    const auto bar = engine::CylinderMesh(0.015f, 0.62f, 8);
    // Leaned 35 degrees, half of the 0.62 bar rises about 0.25 and goes back about 0.18, so its
    // top ends near y = 0.73, z = -0.6, where the grip lies. Move or tilt the bars and the grip
    // must follow.
    for (const float x : {-0.16f, 0.16f})
        parts.Add(m.metal, *bar, Pose({x, 0.48f, -0.42f}, {-35, 0, 0}));
    parts.Add(m.rubber, *engine::CylinderMesh(0.022f, 0.38f, 10),
              Pose({0, 0.73f, -0.6f}, {0, 0, 90}));
}

}  // namespace

LawnMowerParts LawnMower(engine::GameObject& parent) {
    LawnMowerParts parts;
    parts.root = &Child(parent, "Mower View");
    parts.body = &StaticModel(*parts.root, "Lawn Mower", Mower);
    // Just outside the deck, whose side is at x = 0.23; the quarter turn about y points the
    // chute's z axis out to that side.
    parts.chute = &Child(*parts.body, "Chute", {0.26f, 0.14f, 0.0f});
    parts.chute->GetTransform().SetLocalEulerAngles({-20, 90, 0});
    return parts;
}

}  // namespace content::models
