#include "construction/interior/CursorSteering.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"

namespace {

// The finger stays this far (a fraction of the screen) from every edge.
constexpr float kMargin = 0.08f;
// Where a fresh press lands: low in the middle, under the thumb.
constexpr glm::vec2 kPressAt{0.5f, 0.3f};

glm::vec3 Flattened(glm::vec3 axis) {
    axis.y = 0.0f;
    const float length = glm::length(axis);
    return length > 1e-5f ? axis / length : glm::vec3(0.0f);
}

}  // namespace

FingerTarget CursorSteering::Toward(engine::Engine& engine, const CustomGameCursor& cursor,
                                    const glm::vec3& target, float deltaSeconds, float tolerance,
                                    bool& arrived) {
    const engine::Input& input = engine.GetInput();
    const engine::Camera* camera = engine.Cameras().MainCamera();
    const engine::Screen& screen = engine.Cameras().GetScreen();
    const glm::vec2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    const glm::vec3 f =
        camera != nullptr ? Flattened(camera->GetTransform().Forward()) : glm::vec3(0);
    const glm::vec3 r =
        camera != nullptr ? Flattened(camera->GetTransform().Right()) : glm::vec3(0);
    const bool held = input.PointerHeld();
    const glm::vec2 pointer = input.PointerPosition();

    // The cursor moves at the end of the frame by the finger's last slide, which it has
    // not taken yet: count it in.
    glm::vec3 cursorAt = cursor.GetTransform().Position();
    if (held && _wasHeld) {
        const glm::vec2 pending = (pointer - _lastPointer) * cursor._sence;
        cursorAt += f * pending.y + r * pending.x;
    }
    _wasHeld = held;
    _lastPointer = pointer;

    glm::vec3 toGo = target - cursorAt;
    toGo.y = 0.0f;
    arrived = glm::length(toGo) <= tolerance;
    if (!held) return FingerTarget::HoldOnScreen(kPressAt * size);
    if (arrived || cursor._sence <= 0.0f) return FingerTarget::HoldOnScreen(pointer);

    glm::vec2 slide = glm::vec2(glm::dot(toGo, r), glm::dot(toGo, f)) / cursor._sence;
    const float most = _speed * size.y * deltaSeconds;
    if (glm::length(slide) > most) slide *= most / glm::length(slide);
    const glm::vec2 next = pointer + slide;
    const glm::vec2 low = kMargin * size;
    const glm::vec2 high = (1.0f - kMargin) * size;
    if (glm::any(glm::lessThan(next, low)) || glm::any(glm::greaterThan(next, high))) {
        return FingerTarget::Lift();
    }
    return FingerTarget::HoldOnScreen(next);
}
