/*
 * Picks the finger's next move from the mixer's state alone: lift when mixed or missing, wait
 * until input is enabled, otherwise hold over the trough.
 */
#include "construction/foundation/MixerGuide.h"

#include "construction/foundation/GuidePoints.h"
#include "construction/foundation/Mixer.h"
#include "platform/engine/GameObject.h"

FingerTarget MixerGuide::NextFingerTarget(float) {
    const Mixer* mixer = GetComponent<Mixer>();
    if (mixer == nullptr || mixer->Complete()) return FingerTarget::Lift();
    if (!mixer->isEnable) return FingerTarget::Wait();
    return FingerTarget::HoldOnScreen(foundation_guides::OverTrough(*this));
}
