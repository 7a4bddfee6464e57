/*
 * Works out the points, one in the world and one on the screen, that the finger guides aim at.
 */
#include "construction/foundation/GuidePoints.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"

namespace foundation_guides {

glm::vec3 ColliderMiddle(const engine::Component& prop) {
    const auto* collider = prop.GetGameObject().GetComponentInChildren<engine::Collider>();
    return collider != nullptr ? collider->WorldBounds().Center() : prop.GetTransform().Position();
}

// Scales with the screen: 1000 by 2000 pixels gives (500, 800). The component serves only to reach
// the engine.
glm::vec2 OverTrough(const engine::Component& any) {
    const engine::Screen& screen = any.GetEngine().Cameras().GetScreen();
    return {0.5f * static_cast<float>(screen.Width()), 0.4f * static_cast<float>(screen.Height())};
}

}  // namespace foundation_guides
