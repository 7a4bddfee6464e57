#pragma once

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"

// Shows the interface hint while "SHOW_TUTOR_UI" holds, until "HIDE_TUTOR_UI".
class TutorMenu : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    engine::GameObject* _container = nullptr;

private:
    void OnShow();
    void OnHide();

    MyUtilites::Subscriptions<2> _subscriptions{
        MyUtilites::On<&TutorMenu::OnShow>(this, EventNames::SHOW_TUTOR_UI),
        MyUtilites::On<&TutorMenu::OnHide>(this, EventNames::HIDE_TUTOR_UI),
    };
};
