#pragma once

#include <glm/vec2.hpp>

#include "construction/kit/CursorSteering.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

class TileGrass;

// Where a finger takes the mower: row after row across the lawn's rectangle, turning at
// each end, the rows a little narrower apart than the mower is wide, over again from the
// first row until the phase ends.
class MowingGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;

    void Awake() override;

    // The lawn's rectangle on the ground, about this centre.
    engine::Transform* _sweepCentre = nullptr;
    glm::vec2 _sweepSize{1.0f};
    float _rowSpacing = 0.5f;
    // Closer than this to a turn, the mower has reached it.
    float _tolerance = 0.12f;
    CursorSteering _steering;

private:
    glm::vec3 Waypoint() const;
    void NextWaypoint();

    TileGrass* _phase = nullptr;
    int _row = 0;
    bool _toRowEnd = false;
};
