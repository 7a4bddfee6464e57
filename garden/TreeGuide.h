#pragma once

#include "construction/kit/CursorSteering.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

class CustomGameCursor;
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
    // How near the tool must come to the hole and to the tree.
    float _tolerance = 0.1f;
    CursorSteering _steering;

private:
    // Walks the tool to `to` and holds it there.
    FingerTarget Steer(const CustomGameCursor& cursor, const glm::vec3& to, float deltaSeconds);
    // Walks the can onto the tree and keeps the finger down there.
    FingerTarget Water(const CustomGameCursor& cursor, const glm::vec3& tree, float deltaSeconds);
    FingerTarget PlantSapling(float deltaSeconds) const;

    TileTree* _phase = nullptr;
};
