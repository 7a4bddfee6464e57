#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/vendors/AdInfo.h"

// Reports each paid ad impression to the revenue analytics service, straight from the
// ad-mediation SDK's revenue notifications of every format, while enabled.
class RevenueAnalyticsManager : public engine::Component {
public:
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::vendors::AdInfo& adInfo);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Subscription ids, by format: interstitial, rewarded, banner, medium rectangle.
    std::array<int, 4> _subscriptions{};
    bool _subscribed = false;
};
