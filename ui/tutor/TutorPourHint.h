#pragma once

#include "core/events/EventNames.h"
#include "core/events/Payload.h"
#include "core/events/Subscription.h"
#include "ui/tutor/BaseTutor.h"

// The rule the two pouring hints share: a press on either prop disarms the hint; its own
// ingredient in the trough settles it; the other one in while its own is still missing arms
// it (the player has poured one and not yet the other).
class TutorPourHint : public BaseTutor {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    using FullEvent = EventNames::Name<MyUtilites::NoPayload>;
    TutorPourHint(FullEvent ownFull, FullEvent otherFull, bool& ownIsFull)
        : _ownIsFull(ownIsFull),
          _subscriptions{
              MyUtilites::On<&TutorPourHint::OnStartComponent>(this,
                                                               EventNames::ON_START_COMPONENT),
              MyUtilites::On<&TutorPourHint::OnOwnFull>(this, ownFull),
              MyUtilites::On<&TutorPourHint::OnOtherFull>(this, otherFull),
          } {}

private:
    void OnStartComponent(const MyUtilites::Payload& payload);
    void OnOwnFull();
    void OnOtherFull();

    bool& _ownIsFull;
    MyUtilites::Subscriptions<3> _subscriptions;
};

// The hint to pour the water.
class TutorWater : public TutorPourHint {
public:
    TutorWater();
    bool _waterFull = false;
};

// The hint to pour the cement.
class TutorCement : public TutorPourHint {
public:
    TutorCement();
    bool _cementFull = false;
};
