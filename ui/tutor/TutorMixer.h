#pragma once

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "ui/tutor/BaseTutor.h"

// The hint to run the mixer: armed once water and cement are both in; it hides while the
// finger is down and comes back when it lifts, until the mortar is done.
class TutorMixer : public BaseTutor {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int _stateWaterCement = 0;
    bool _didListener = false;
    bool _didCompleteSolution = false;

private:
    void OnIngredientFull();
    void OnSolutionComplete();

    MyUtilites::Subscriptions<3> _subscriptions{
        MyUtilites::On<&TutorMixer::OnIngredientFull>(this, EventNames::WATER_FULL),
        MyUtilites::On<&TutorMixer::OnIngredientFull>(this, EventNames::CEMENT_FULL),
        MyUtilites::On<&TutorMixer::OnSolutionComplete>(this, EventNames::SOLUTION_COMPLETE),
    };
};
