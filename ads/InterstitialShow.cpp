/*
 * Calls ShowInterstitial on each PRE_INIT_NEXT_BUILD_PHASE event while the component is enabled,
 * ignoring the payload.
 */
#include "ads/InterstitialShow.h"

#include "ads/ApplovionManager.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"

using MyUtilites::EventManager;

void InterstitialShow::OnEnable() {
    EventManager::StartListening(EventNames::PRE_INIT_NEXT_BUILD_PHASE,
                                 MyUtilites::Listen(this, &InterstitialShow::OnPreInitBuildPhase));
}

void InterstitialShow::OnDisable() {
    EventManager::StopListening(EventNames::PRE_INIT_NEXT_BUILD_PHASE,
                                MyUtilites::Listen(this, &InterstitialShow::OnPreInitBuildPhase));
}

void InterstitialShow::OnPreInitBuildPhase(const MyUtilites::Payload&) {
    // A request held back by the pacing is not kept for later; the next phase simply asks again.
    if (ApplovionManager* ads = ApplovionManager::Instance()) ads->ShowInterstitial();
}
