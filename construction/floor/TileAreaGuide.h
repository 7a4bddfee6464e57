#pragma once

#include "construction/kit/CursorSteering.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

class FloorTile;

// How a finger lays an area: it sweeps the cursor to the nearest place still waiting for
// its tile, until every place has one.
class TileAreaGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;

private:
    FloorTile* _target = nullptr;
    CursorSteering _steering;
};
