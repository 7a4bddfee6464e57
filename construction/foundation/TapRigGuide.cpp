/*
 * Chooses the finger's next move by going through the water, the cement and the stirring in that
 * order, reading their state anew on each call.
 */
#include "construction/foundation/TapRigGuide.h"

#include <cmath>

#include "construction/foundation/GuidePoints.h"
#include "construction/foundation/MixerRoot.h"
#include "input/ClicableObjectToAnimation.h"
#include "platform/engine/GameObject.h"

FingerTarget TapRigGuide::NextFingerTarget(float deltaSeconds) {
    const glm::vec2 overTrough = foundation_guides::OverTrough(*this);
    for (const ClicableObjectToAnimation* source : {_water, _cement}) {
        // A missing or finished source is passed over; the first unfinished one decides the
        // answer, so cement waits for water.
        if (source == nullptr || source->Progress() >= 1.0f) continue;
        // It pours while the finger is held, anywhere.
        if (source->DidClick()) return FingerTarget::HoldOnScreen(overTrough);
        // One source moves or pours at a time.
        if (ClicableObjectToAnimation::ProcessAnimation()) return FingerTarget::Wait();
        return FingerTarget::TapAt(foundation_guides::ColliderMiddle(*source));
    }
    if (_stirrer == nullptr || !_stirrer->BothIn()) return FingerTarget::Wait();
    if (_stirrer->Mixed()) return FingerTarget::Lift();
    // Grows only while stirring, so the circle goes on smoothly from call to call. At 5 radians a
    // second one turn takes about 1.26 s.
    _stirAngle += _stirSpeed * deltaSeconds;
    return FingerTarget::HoldOnScreen(
        overTrough + _stirRadius * glm::vec2(std::cos(_stirAngle), std::sin(_stirAngle)));
}
