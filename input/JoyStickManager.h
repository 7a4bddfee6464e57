#pragma once

#include "core/events/Payload.h"
#include "platform/engine/Component.h"
#include "platform/vendors/OnScreenJoystick.h"

// Shows the on-screen joystick exactly while a joystick cursor is active.
class JoyStickManager : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnCursorEnable(const MyUtilites::Payload& cursor);
    void OnCursorDisable(const MyUtilites::Payload& cursor);

    platform::vendors::OnScreenJoystick* _joy = nullptr;
};
