#pragma once

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "ui/tutor/BaseTutor.h"

// The hint to touch the screen. It waits while a selection overlay has the focus, and hides
// while the finger is down. One armed as it starts arms again whenever its object comes back
// (its step starts again), and a lift of the finger arms it too.
class TutorInputWait : public BaseTutor {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool _block = false;

private:
    void OnShowFocus();
    void OnHideFocus();

    MyUtilites::Subscriptions<2> _subscriptions{
        MyUtilites::On<&TutorInputWait::OnShowFocus>(this, EventNames::SHOW_PANEL_UI_FOCUS),
        MyUtilites::On<&TutorInputWait::OnHideFocus>(this, EventNames::HIDE_PANEL_UI_FOCUS),
    };
};
