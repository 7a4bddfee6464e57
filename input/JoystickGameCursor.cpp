/*
 * Moves a target by the joystick's direction, one step per Update, while the handler is on.
 * StartHandler sets the flag and emits an event carrying this cursor; JoyStickManager answers it
 * by calling Init, and Update does nothing until a joystick and a camera are bound.
 */
#include "input/JoystickGameCursor.h"

#include "core/cameras/CameraManager.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "input/CursorBounds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"

using MyUtilites::EventManager;

void JoystickGameCursor::StartHandler() {
    _enableHandler = true;
    EventManager::EmitEvent(EventNames::JOYSTICK_GAME_CURSOR_ENABLE, *this);
}

void JoystickGameCursor::StopHandler() {
    _enableHandler = false;
    EventManager::EmitEvent(EventNames::JOYSTICK_GAME_CURSOR_DISABLE, *this);
}

void JoystickGameCursor::Init(platform::vendors::OnScreenJoystick* joy) {
    if (_targetMove == nullptr) _targetMove = &GetTransform();
    _joy = joy;
    const CameraManager* cameras = CameraManager::Instance();
    _camera = cameras != nullptr ? cameras->Camera() : nullptr;
}

void JoystickGameCursor::Update() {
    if (!_enableHandler || _joy == nullptr || _camera == nullptr || _targetMove == nullptr) return;
    const glm::vec2 j = _joy->Direction();
    const engine::Transform& view = _camera->GetTransform();
    glm::vec3 move = _sence * (j.y * view.Forward() + j.x * view.Right());
    // Dropped without rescaling, so a tilted view shortens the forward step: forward (0, -0.6,
    // 0.8) at full push gives 0.05 * 0.8 = 0.04.
    move.y = 0.0f;
    _targetMove->SetPosition(ClampToCursorBounds(
        _targetMove->Position() + move, _anchorBoundsMouseController, _boundsMouseController));
}
