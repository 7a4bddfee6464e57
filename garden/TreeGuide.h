#pragma once

#include "core/phases/FingerGuide.h"
#include "garden/CursorSteering.h"
#include "platform/engine/Component.h"

class TileTree;

// What a finger does in the tree phase: walks the shovel onto the hole and holds it there
// while it digs; leaves the menu to the menu; presses the sapling and drags it down the
// screen; walks the watering can onto the tree and holds it there until it has grown.
class TreeGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;

    void Awake() override;

    // Where the hole is dug.
    engine::Transform* _holeAt = nullptr;
    // Pixels a second the finger drags the sapling down.
    float _dragSpeed = 300.0f;
    CursorSteering _steering;

private:
    FingerTarget PlantSapling(float deltaSeconds) const;

    TileTree* _phase = nullptr;
};
