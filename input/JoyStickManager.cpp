/*
 * Links the joystick cursor's enable and disable events to the on-screen joystick. The enable
 * event carries the cursor that sent it, which lets the manager hand its joystick back through
 * Init; JoystickGameCursor::StartHandler emits that event.
 */
#include "input/JoyStickManager.h"

#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "input/JoystickGameCursor.h"

using MyUtilites::EventManager;
using MyUtilites::Listen;

void JoyStickManager::OnEnable() {
    EventManager::StartListening(EventNames::JOYSTICK_GAME_CURSOR_ENABLE,
                                 Listen(this, &JoyStickManager::OnCursorEnable));
    EventManager::StartListening(EventNames::JOYSTICK_GAME_CURSOR_DISABLE,
                                 Listen(this, &JoyStickManager::OnCursorDisable));
}

void JoyStickManager::OnDisable() {
    EventManager::StopListening(EventNames::JOYSTICK_GAME_CURSOR_ENABLE,
                                Listen(this, &JoyStickManager::OnCursorEnable));
    EventManager::StopListening(EventNames::JOYSTICK_GAME_CURSOR_DISABLE,
                                Listen(this, &JoyStickManager::OnCursorDisable));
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
