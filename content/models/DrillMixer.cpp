#include "content/models/DrillMixer.h"

#include "content/models/ModelKit.h"
#include "platform/engine/Engine.h"

namespace content::models {
namespace {

constexpr float kShaftBottom = 0.2f;
constexpr float kShaftTop = 0.76f;
constexpr float kGearY = 0.88f;

void DrillParts(StaticParts& parts, const Materials& m) {
    const float shaft = kShaftTop - kShaftBottom;
    parts.Add(m.metal, *engine::CylinderMesh(0.012f, shaft, 10),
              Pose({0, kShaftBottom + shaft * 0.5f, 0}));
    parts.Add(m.metal, *engine::CylinderMesh(0.032f, 0.07f, 16), Pose({0, kShaftTop + 0.03f, 0}),
              {0.8f, 0.8f, 0.85f, 1.0f});
    // Gearbox, then the motor standing on it with rubber vents and a rubber cap.
    parts.Add(m.plasticYellow, *engine::RoundedBoxMesh({0.16f, 0.13f, 0.15f}, 0.035f, 3),
              Pose({0, kGearY, 0}));
    parts.Add(m.plasticYellow, *engine::CapsuleMesh(0.075f, 0.3f, 20, 5),
              Pose({0, kGearY + 0.19f, 0}));
    for (const float y : {0.14f, 0.17f, 0.2f})
        parts.Add(m.rubber, *engine::TorusMesh(0.074f, 0.007f, 20, 6), Pose({0, kGearY + y, 0}));
    parts.Add(m.rubber, *engine::SphereMesh(0.05f, 16, 8), Pose({0, kGearY + 0.33f, 0}));
    // A bar through the gearbox with a grip at each end, lying along x.
    parts.Add(m.metal, *engine::CylinderMesh(0.014f, 0.42f, 10), Pose({0, kGearY, 0}, {0, 0, 90}));
    const auto grip = engine::CapsuleMesh(0.028f, 0.15f, 14, 3);
    for (const float s : {-1.0f, 1.0f})
        parts.Add(m.rubber, *grip, Pose({s * 0.25f, kGearY, 0}, {0, 0, 90}));
}

// Two wire loops hung from a stub, crossed, with a ring at their foot and two slanted
// paddles between, so the spin reads.
void WhiskParts(StaticParts& parts, const Materials& m) {
    parts.Add(m.metal, *engine::CylinderMesh(0.012f, 0.2f, 10), Pose({0, 0.12f, 0}));
    const auto loop = engine::TorusMesh(0.09f, 0.007f, 16, 6, 180.0f);
    for (const float turn : {0.0f, 90.0f})
        parts.Add(m.metal, *loop, Pose({0, 0.11f, 0}, {90, turn, 0}));
    parts.Add(m.metal, *engine::TorusMesh(0.075f, 0.008f, 20, 6), Pose({0, 0.03f, 0}),
              {0.85f, 0.85f, 0.9f, 1.0f});
    const auto paddle = engine::RoundedBoxMesh({0.15f, 0.035f, 0.01f}, 0.004f, 1);
    parts.Add(m.plasticYellow, *paddle, Pose({0, 0.07f, 0}, {0, 0, 25}));
    parts.Add(m.plasticYellow, *paddle, Pose({0, 0.14f, 0}, {0, 90, -25}));
}

}  // namespace

DrillMixerParts DrillMixer(engine::GameObject& parent) {
    DrillMixerParts parts;
    parts.root = &Child(parent, "Drill Mixer");
    engine::GameObject& p0 = Child(*parts.root, "Body");
    parts.p0 = &p0.GetTransform();
    StaticModel(p0, "Drill", DrillParts);
    parts.p1 = &StaticModel(p0, "Whisk", WhiskParts).GetTransform();
    parts.splashPoint = &Child(p0, "Splash Point", {0, 0.12f, 0}).GetTransform();
    parts.progressBarPoint = &Child(*parts.root, "Progress Bar Point", {0, 1.4f, 0}).GetTransform();
    return parts;
}

}  // namespace content::models
