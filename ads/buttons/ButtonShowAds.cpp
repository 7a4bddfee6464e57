/*
 * A click is passed to the ad manager's method for the button's format; without a manager it only
 * logs an error.
 */
#include "ads/buttons/ButtonShowAds.h"

#include "ads/ApplovionManager.h"
#include "platform/log/Log.h"

void ButtonShowAds::OnClick() {
    ApplovionManager* ads = ApplovionManager::Instance();
    if (ads == nullptr) {
        platform::Log::Error("Not found ApplovionManager");
        return;
    }
    switch (_typeADS) {
        case TypeADS::REWARD:
            ads->ShowReward();
            break;
        case TypeADS::INTERSTITIAL:
            ads->ShowInterstitial();
            break;
        case TypeADS::BANNER:
            ads->ShowBanner();
            break;
    }
}
