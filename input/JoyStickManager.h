#pragma once

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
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

private:
    MyUtilites::Subscriptions<2> _subscriptions{
        MyUtilites::On<&JoyStickManager::OnCursorEnable>(this,
                                                         EventNames::JOYSTICK_GAME_CURSOR_ENABLE),
        MyUtilites::On<&JoyStickManager::OnCursorDisable>(this,
                                                          EventNames::JOYSTICK_GAME_CURSOR_DISABLE),
    };
};
