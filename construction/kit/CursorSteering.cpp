#include "construction/kit/CursorSteering.h"

#include <glm/geometric.hpp>

#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"

FingerTarget CursorSteering::Toward(engine::Engine& engine, const CustomGameCursor& cursor,
                                    const glm::vec3& target, float deltaSeconds, float tolerance,
                                    bool& arrived) {
    arrived = false;
    const engine::Camera* camera = engine.Cameras().MainCamera();
    if (camera == nullptr || cursor._sence <= 0.0f) return FingerTarget::Wait();
    const engine::Input& input = engine.GetInput();
    const bool held = input.PointerHeld();
    const glm::vec2 pointer = input.PointerPosition();
    // The cursor moves at the end of the frame by the finger's last slide, which it has not
    // taken yet: that much of the way is already under way.
    const glm::vec2 pending = held && _wasHeld ? pointer - _lastPointer : glm::vec2(0.0f);
    _wasHeld = held;
    _lastPointer = pointer;

    const engine::Transform& view = camera->GetTransform();
    glm::vec2 slide = DragPixelsFor(target - cursor.GetTransform().Position(), view.Right(),
                                    view.Forward(), cursor._sence) -
                      pending;
    if (glm::length(slide) * cursor._sence <= tolerance) {
        arrived = true;
        return FingerTarget::Wait();
    }
    const float screenHeight = static_cast<float>(engine.Cameras().GetScreen().Height());
    const float most = _speed * screenHeight * deltaSeconds;
    if (glm::length(slide) > most) slide *= most / glm::length(slide);
    return FingerTarget::DragBy(slide);
}
