/*
 * Builds the tutorial's pointing hand, ring and arrow as small static models that share the paint
 * material and take their colours from the tints.
 */
#include "content/models/Hand.h"

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

constexpr engine::Color kGlove{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kCuff{1.0f, 0.62f, 0.16f, 1.0f};

// The forefinger stands from y = 0 to 0.2, reaching into the palm, which begins at 0.185. The cuff
// starts at 0.355, exactly the palm's top. The folded fingers are pushed towards -z, the hand's
// front.
void GloveParts(StaticParts& parts, const Materials& m) {
    // The forefinger down to the origin, the palm over it, the other fingers folded in front
    // of the palm, the thumb along its side and the cuff on top.
    parts.Add(m.paint, *engine::CapsuleMesh(0.03f, 0.2f, 16, 6), Pose({-0.045f, 0.1f, 0.0f}),
              kGlove);
    parts.Add(m.paint, *engine::RoundedBoxMesh({0.17f, 0.17f, 0.08f}, 0.035f, 2),
              Pose({0.0f, 0.27f, 0.0f}), kGlove);
    parts.Add(m.paint, *engine::RoundedBoxMesh({0.11f, 0.06f, 0.07f}, 0.028f, 2),
              Pose({0.03f, 0.19f, -0.035f}), kGlove);
    parts.Add(m.paint, *engine::CapsuleMesh(0.026f, 0.12f, 12, 6),
              Pose({0.085f, 0.25f, -0.02f}, {0.0f, 0.0f, 40.0f}), kGlove);
    parts.Add(m.paint, *engine::CylinderMesh(0.08f, 0.07f, 20), Pose({0.0f, 0.39f, 0.0f}), kCuff);
}

}  // namespace

engine::GameObject& Hand(engine::GameObject& parent) {
    return StaticModel(parent, "Tutorial Hand", GloveParts);
}

engine::GameObject& HintRing(engine::GameObject& parent, float tube) {
    // The thickness is part of the name, so rings of different thickness do not pass for the same
    // model. to_string keeps six decimals: 0.02 gives "Tutorial Ring 0.020000".
    const std::string name = "Tutorial Ring " + std::to_string(tube);
    return StaticModel(parent, name, [tube](StaticParts& parts, const Materials& m) {
        parts.Add(m.paint, *engine::TorusMesh(0.5f, tube, 40, 8), glm::mat4(1.0f), kCuff);
    });
}

engine::GameObject& HintArrow(engine::GameObject& parent) {
    return StaticModel(parent, "Tutorial Arrow", [](StaticParts& parts, const Materials& m) {
        parts.Add(m.paint, *engine::ConeMesh(0.05f, 0.1f, 16), glm::mat4(1.0f), kCuff);
    });
}

}  // namespace content::models
