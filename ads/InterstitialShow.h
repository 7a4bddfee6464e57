#pragma once

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"

// Asks for an interstitial each time the build moves on to its next phase; the ad manager's
// pacing decides whether one shows.
class InterstitialShow : public engine::Component {
public:
    void OnPreInitBuildPhase(const MyUtilites::Payload& buildPhase);

    void OnEnable() override;
    void OnDisable() override;

private:
    MyUtilites::Subscription _onPreInitBuildPhase =
        MyUtilites::On<&InterstitialShow::OnPreInitBuildPhase>(
            this, EventNames::PRE_INIT_NEXT_BUILD_PHASE);
};
