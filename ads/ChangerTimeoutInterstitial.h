#pragma once

#include <cstdint>
#include <string_view>

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"

// Changes the interstitial cooldown for good once the install has displayed a number of
// interstitials; both the number and the new cooldown may come from remote configuration.
class ChangerTimeoutInterstitial : public engine::Component {
public:
    static constexpr std::string_view COUNT_SHOW = "interstitial_changer_count_show";
    static constexpr std::string_view NEW_TIMEOUT = "interstitial_changer_new_timeout";

    void CheckOstrelConfig();
    void InitNewConfig(const MyUtilites::Payload& config);
    void CheckInterTimeout(int value);

    void Start() override;
    void OnDestroy() override;

    int32_t CountShowed() const { return _countShowed; }
    float NewTimeout() const { return _newTimeout; }
    bool Listening() const { return _listening; }

    int32_t _countShowed = 0;
    float _newTimeout = 0.0f;

private:
    void StopListeningCounter();

    bool _listening = false;
    // From Start for the component's whole life, enabled or not.
    MyUtilites::Subscription _onFetchedConfig =
        MyUtilites::On<&ChangerTimeoutInterstitial::InitNewConfig>(
            this, EventNames::OSTREL_FETCHED_CONFIG);
};
