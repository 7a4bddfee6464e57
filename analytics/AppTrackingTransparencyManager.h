#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/vendors/Multicast.h"

// Asks the platform for tracking consent where it has a prompt (operating system 14.5 and
// later), once it starts, and tells the answer, with where it was asked, to its
// subscribers.
class AppTrackingTransparencyManager : public engine::Component {
public:
    static constexpr float kFirstVersionWithPrompt = 14.5f;
    static constexpr const char* kPlaceAppStart = "app_start";

    float Version() const { return version; }
    void RequestTracking(const std::string& place);
    // Both advertiser flags of the social network's SDK, also kept in the store.
    void SetFBAdvertiserTracking(bool value);

    void Start() override;

    // (consent status, place)
    platform::vendors::Multicast<int, std::string> OnAppTrackingChanged;

    // The operating system's version; the platform's prompt gives it when there is one.
    float version = 0.0f;

private:
    std::string _place;
};
