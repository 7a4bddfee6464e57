#pragma once

#include "construction/foundation/TypeComponentSolution.h"
#include "core/events/Payload.h"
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
    void OnWater(const MyUtilites::Payload& payload);
    void OnCement(const MyUtilites::Payload& payload);
    void OnSolution(const MyUtilites::Payload& payload);
    // Rises by `height` once progress passes `startRise`, and reaches full size at
    // `fullSize`.
    void Pose(float progress, float height, float startRise, float fullSize);
};
