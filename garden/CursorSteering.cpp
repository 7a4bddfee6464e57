/*
 * Moves a finger so that the cursor it drags closes in on a goal on the ground. Each Towards call
 * picks one step of a stroke: press in the middle, slide, hold still or lift. Nothing is kept
 * between calls, as the pointer's own state tells which step is due.
 */
#include "garden/CursorSteering.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"

namespace {

// The finger keeps to this share of the screen round its middle.
constexpr float kFingerRoom = 0.3f;

// A vector pointing straight up or down has no ground part; it gives zero instead of a division by
// almost nothing.
glm::vec3 Flattened(glm::vec3 axis) {
    axis.y = 0.0f;
    const float length = glm::length(axis);
    return length > 1e-5f ? axis / length : glm::vec3(0.0f);
}

glm::vec2 Ground(const glm::vec3& v) {
    return {v.x, v.z};
}

}  // namespace

bool CursorSteering::Arrived(const CustomGameCursor& cursor, const glm::vec3& goal) const {
    return glm::length(Ground(goal - cursor.GetTransform().Position())) <= arriveDistance;
}

FingerTarget CursorSteering::Towards(engine::Engine& engine, const CustomGameCursor& cursor,
                                     const glm::vec3& goal, float deltaSeconds) const {
    const engine::Camera* camera = engine.Cameras().MainCamera();
    const engine::Screen& screen = engine.Cameras().GetScreen();
    const glm::vec2 middle(0.5f * static_cast<float>(screen.Width()),
                           0.5f * static_cast<float>(screen.Height()));
    const engine::Input& input = engine.GetInput();
    // The step is divided by _sence below, so zero or less can't be steered.
    if (camera == nullptr || cursor._sence <= 0.0f) return FingerTarget::Wait();
    if (!input.PointerHeld()) return FingerTarget::HoldOnScreen(middle);

    const glm::vec2 pointer = input.PointerPosition();
    const glm::vec2 away = Ground(goal - cursor.GetTransform().Position());
    const float distance = glm::length(away);
    if (distance <= arriveDistance) return FingerTarget::HoldOnScreen(pointer);
    // At 3 units a second, 0.02 seconds give a step of 0.06; the min stops it from overshooting
    // the goal.
    const glm::vec2 step = away * (std::min(distance, speed * deltaSeconds) / distance);
    // The cursor moves by forward * dy + right * dx (in world units per pixel times
    // _sence); both axes lie flat and square to each other, so each is a projection.
    const engine::Transform& view = camera->GetTransform();
    const glm::vec2 f = Ground(Flattened(view.Forward()));
    const glm::vec2 r = Ground(Flattened(view.Right()));
    const glm::vec2 pixels(glm::dot(step, r) / cursor._sence, glm::dot(step, f) / cursor._sence);
    const glm::vec2 next = pointer + pixels;
    // Room counts each way from the middle: on a screen 1000 wide it is 300, so x may run from 200
    // to 800. Past that the finger lifts, and once no pointer is held it presses in the middle
    // again.
    const glm::vec2 room = middle * kFingerRoom * 2.0f;
    if (glm::any(glm::greaterThan(glm::abs(next - middle), room))) return FingerTarget::Lift();
    return FingerTarget::HoldOnScreen(next);
}
