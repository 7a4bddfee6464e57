#include "input/JoyStickManager.h"

#include "input/JoystickGameCursor.h"

void JoyStickManager::OnEnable() {
    _subscriptions.Enable();
}

void JoyStickManager::OnDisable() {
    _subscriptions.Disable();
}

void JoyStickManager::OnCursorEnable(const MyUtilites::Payload& cursor) {
    if (_joy == nullptr) return;
    _joy->Reset();
    _joy->Show();
    // If the payload yields no joystick cursor, the joystick is shown but bound to nothing.
    if (auto* joystickCursor = cursor.As<JoystickGameCursor>()) joystickCursor->Init(_joy);
}

void JoyStickManager::OnCursorDisable(const MyUtilites::Payload&) {
    // The cursor keeps its joystick pointer; its own _enableHandler flag is what stops the
    // movement.
    if (_joy != nullptr) _joy->Hide();
}
