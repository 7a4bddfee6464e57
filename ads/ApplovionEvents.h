#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/vendors/AdInfo.h"

class ApplovionManager;

// Turns three of the ad manager's notifications into analytics events, and counts the
// interstitials displayed over the life of the install (the pacing changer reads the count).
class ApplovionEvents : public engine::Component {
public:
    void OnDisplayReward(const std::string& adUnitId, const platform::vendors::AdInfo& adInfo);
    void OnDisplayInterstitial(const std::string& adUnitId,
                               const platform::vendors::AdInfo& adInfo);
    void OnShowBanner(const std::string& adUnitId, const platform::vendors::AdInfo& adInfo);

    void Start() override;
    void OnDestroy() override;

    ApplovionManager* _applovionManager = nullptr;

private:
    bool _listeningEvents = false;
    // Subscription ids: rewarded displayed, interstitial displayed, banner loaded.
    int _reward = 0;
    int _interstitial = 0;
    int _banner = 0;
};
