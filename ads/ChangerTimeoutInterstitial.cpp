#include "ads/ChangerTimeoutInterstitial.h"

#include <limits>

#include "ads/ApplovionManager.h"
#include "analytics/KorvexManager.h"
#include "analytics/RemoteValue.h"
#include "core/saves/Saves.h"

using MyUtilites::Saves::Saves;

namespace {

void ApplyTimeout(float timeout) {
    // False also ends the manager's own listening for remote configuration, so a later fetch
    // cannot overwrite this cooldown.
    if (ApplovionManager* ads = ApplovionManager::Instance()) ads->SetNewTimeout(timeout, false);
}

}  // namespace

void ChangerTimeoutInterstitial::Start() {
    CheckOstrelConfig();
    if (Saves::CountShowedInterstitial().Value() < _countShowed) {
        Saves::CountShowedInterstitial().OnChanged.Add(
            MyUtilites::Callback<int>::Bind(this, &ChangerTimeoutInterstitial::CheckInterTimeout));
        _listening = true;
    } else {
        ApplyTimeout(_newTimeout);
    }
    _onFetchedConfig.Enable();
}

void ChangerTimeoutInterstitial::OnDestroy() {
    if (_listening) StopListeningCounter();
    _onFetchedConfig.Disable();
}

void ChangerTimeoutInterstitial::CheckOstrelConfig() {
    const KorvexManager* korvex = KorvexManager::Instance();
    if (korvex == nullptr || korvex->OstrelConfig() == nullptr) return;
    InitNewConfig(MyUtilites::Payload::Record(*korvex->OstrelConfig()));
}

void ChangerTimeoutInterstitial::InitNewConfig(const MyUtilites::Payload& payload) {
    const auto* config = payload.As<KorvexSdk::Ostrel::OstrelConfig>();
    if (config == nullptr) return;
    constexpr std::string_view kKept = "the interstitial changer keeps its count and cooldown";
    const auto count =
        RemoteValue::Integer(*config, COUNT_SHOW, 0, std::numeric_limits<int32_t>::max(), kKept);
    const auto timeout = RemoteValue::Integer(*config, NEW_TIMEOUT, 0,
                                              ApplovionManager::kLongestRemoteSeconds, kKept);
    // The two values are taken as a pair: if either is not available, both stay as they were.
    if (!count || !timeout) return;
    _countShowed = static_cast<int32_t>(*count);
    _newTimeout = static_cast<float>(*timeout);
}

void ChangerTimeoutInterstitial::CheckInterTimeout(int) {
    if (Saves::CountShowedInterstitial().Value() < _countShowed) return;
    ApplyTimeout(_newTimeout);
    StopListeningCounter();
}

void ChangerTimeoutInterstitial::StopListeningCounter() {
    Saves::CountShowedInterstitial().OnChanged.Remove(
        MyUtilites::Callback<int>::Bind(this, &ChangerTimeoutInterstitial::CheckInterTimeout));
    _listening = false;
}
