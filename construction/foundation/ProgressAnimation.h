#pragma once

#include "construction/foundation/TypeComponentSolution.h"
#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"

// A fill model of the simpler trough: it rises and grows with the progress of its own
// ingredient. The mixture also reports how much plain water is left above it.
class ProgressAnimation : public engine::Component {
public:
    // Empty: progress 0, no size, at its origin.
    void Reset();

    void OnEnable() override;
    void OnDisable() override;

    TypeComponentSolution _type = TypeComponentSolution::WATER;
    float _progress = 0.0f;

private:
    void OnWater(float progress);
    void OnCement(float progress);
    void OnSolution(float progress);
    // Rises by `height` once progress passes `startRise`, and reaches full size at
    // `fullSize`.
    void Pose(float progress, float height, float startRise, float fullSize);

    MyUtilites::Subscriptions<3> _subscriptions{
        MyUtilites::On<&ProgressAnimation::OnWater>(this, EventNames::CHANGE_PROGRESS_WATER),
        MyUtilites::On<&ProgressAnimation::OnCement>(this, EventNames::CHANGE_PROGRESS_CEMENT),
        MyUtilites::On<&ProgressAnimation::OnSolution>(this, EventNames::CHANGE_PROGRESS_SOLUTION),
    };
};
