#include "ads/InterstitialShow.h"

#include "ads/ApplovionManager.h"

void InterstitialShow::OnEnable() {
    _onPreInitBuildPhase.Enable();
}

void InterstitialShow::OnDisable() {
    _onPreInitBuildPhase.Disable();
}

void InterstitialShow::OnPreInitBuildPhase(const MyUtilites::Payload&) {
    // A request held back by the pacing is not kept for later; the next phase simply asks again.
    if (ApplovionManager* ads = ApplovionManager::Instance()) ads->ShowInterstitial();
}
