#pragma once

#include "construction/foundation/GuidePoints.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

// The finger guide of a pouring prop of the hands-on rig (the bucket, the cement bag), on
// the prop's object: a first tap calls it in front of the trough; once there, a finger held
// on it pours until it is full, and then lifts to give the trough up.
template <class Prop>
class PouringPropGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float) override {
        const Prop* prop = GetComponent<Prop>();
        if (prop == nullptr || prop->Full()) return FingerTarget::Lift();
        if (!prop->Called()) return FingerTarget::TapAt(foundation_guides::ColliderMiddle(*prop));
        if (!prop->ReadyToPour()) return FingerTarget::Wait();
        return FingerTarget::HoldAt(foundation_guides::ColliderMiddle(*prop));
    }
};
