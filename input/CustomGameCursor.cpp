#include "input/CustomGameCursor.h"

#include "input/CursorBounds.h"
#include "input/CursorPath.h"
#include "input/GroundAxis.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"

void CustomGameCursor::StartHandler() {
    StopHandler();
    _cor = StartRoutine(FollowInput());
}

void CustomGameCursor::StopHandler() {
    if (_cor.Running()) _cor.Stop();
    _cor = {};
}

void CustomGameCursor::OnEnable() {
    _subscriptions.Enable();
}

void CustomGameCursor::OnDisable() {
    _subscriptions.Disable();
}

void CustomGameCursor::OnShowPanelFocus() {
    _blockMoveHandler = true;
}

void CustomGameCursor::OnHidePanelFocus() {
    _blockMoveHandler = false;
}

engine::Routine CustomGameCursor::FollowInput() {
    engine::Engine& engine = GetEngine();
    const engine::Input& input = engine.GetInput();
    const engine::Camera* camera = engine.Cameras().MainCamera();
    bool dragging = false;
    for (;;) {
        if (dragging && camera != nullptr) {
            const glm::vec2 pointer = input.PointerPosition();
            const glm::vec2 d = (pointer - glm::vec2(_lastMousePosition)) * _sence;
            const engine::Transform& view = camera->GetTransform();
            const glm::vec3 f = GroundAxis(view.Forward());
            const glm::vec3 r = GroundAxis(view.Right());
            engine::Transform& self = GetTransform();
            const glm::vec3 from = self.Position();
            const glm::vec3 moved = ClampToCursorBounds(
                from + f * d.y + r * d.x, _anchorBoundsMouseController, _boundsMouseController);
            self.SetPosition(_path != nullptr ? _path->Follow(from, moved) : moved);
        }
        dragging = input.PointerHeld() && !_blockMoveHandler;
        if (dragging) _lastMousePosition = glm::vec3(input.PointerPosition(), 0.0f);
        co_await engine::WaitForEndOfFrame{};
    }
}
