/*
 * Works out where a finger should be this frame so that a relative cursor nears a point on the
 * ground. The offset still to cover is split along the camera's right and forward axes, divided by
 * _sence to give a slide in pixels, cut to one frame's travel and added to the finger's present
 * position. Nothing is kept between calls.
 */
#include "construction/roof/CursorSteering.h"

#include <glm/geometric.hpp>

#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"

namespace {

// A quick, steady finger: screen heights per second.
constexpr float kFingerSpeed = 1.6f;
// Slides stay this share of the screen away from its edges.
constexpr float kEdgeMargin = 0.08f;

// An axis pointing almost straight up or down has no usable ground direction and gives zero, which
// avoids dividing by a tiny length.
glm::vec3 Flattened(glm::vec3 axis) {
    axis.y = 0.0f;
    const float length = glm::length(axis);
    return length > 1e-5f ? axis / length : glm::vec3(0.0f);
}

}  // namespace

FingerTarget SteerCursorTo(engine::Engine& engine, const CustomGameCursor& cursor,
                           const glm::vec3& target, float deltaSeconds, float reach) {
    const engine::Screen& screen = engine.Cameras().GetScreen();
    const glm::vec2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    const engine::Input& input = engine.GetInput();
    const engine::Camera* camera = engine.Cameras().MainCamera();
    // The slide is divided by _sence further down, so a value of zero or less has to leave here.
    if (camera == nullptr || cursor._sence <= 0.0f) return FingerTarget::Wait();
    if (!input.PointerHeld()) return FingerTarget::HoldOnScreen(size * 0.5f);

    glm::vec3 away = target - cursor.GetTransform().Position();
    away.y = 0.0f;
    const glm::vec2 finger = input.PointerPosition();
    if (glm::length(away) <= reach) return FingerTarget::HoldOnScreen(finger);

    // The finger's slide that moves the tool by `away`, as the cursor reads it.
    const engine::Transform& view = camera->GetTransform();
    glm::vec2 slide(glm::dot(away, Flattened(view.Right())),
                    glm::dot(away, Flattened(view.Forward())));
    slide /= cursor._sence;
    const float step = kFingerSpeed * size.y * deltaSeconds;
    // A long slide is shortened but keeps its direction. On a screen 1000 pixels high with a frame
    // of 0.02 s, the step is 1.6 * 1000 * 0.02 = 32 pixels.
    if (glm::length(slide) > step) slide *= step / glm::length(slide);
    const glm::vec2 next = finger + slide;
    const glm::vec2 low = size * kEdgeMargin;
    const glm::vec2 high = size * (1.0f - kEdgeMargin);
    if (glm::any(glm::lessThan(next, low)) || glm::any(glm::greaterThan(next, high))) {
        return FingerTarget::Lift();
    }
    return FingerTarget::HoldOnScreen(next);
}
