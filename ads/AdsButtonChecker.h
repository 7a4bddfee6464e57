#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/vendors/AdInfo.h"

// Puts a rewarded ad in front of an action: the action runs once the ad has granted its
// reward. Without an ad manager the action is granted at once; with one but no ad loaded,
// the click does nothing.
class AdsButtonChecker : public engine::Component {
public:
    bool IsRewardedAdReady() const;
    void OnClickMediation(std::function<void()> callback);
    // Takes back one set of the handlers a gated click subscribed.
    void RemoveListening();

    void OnDestroy() override;

private:
    using AdInfo = platform::vendors::AdInfo;
    void OnRewardedAdReceivedReward(const std::string& adUnitId,
                                    const platform::vendors::Reward& reward, const AdInfo& adInfo);
    void OnRewardedAdHidden(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdDisplayed(const std::string& adUnitId, const AdInfo& adInfo);
    void OnAdDisplayFailed(const std::string& adUnitId, const platform::vendors::ErrorInfo& error,
                           const AdInfo& adInfo);

    std::function<void()> _onRewardedDisplayed;
    bool _addedListenCallbacks = false;
    // Each gated click subscribes one set: reward, hidden, displayed, display failed.
    std::vector<std::array<int, 4>> _subscribed;
};
