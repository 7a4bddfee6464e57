#pragma once

#include "core/phases/FingerGuide.h"
#include "platform/engine/Component.h"

class Brick;
class CustomGameCursor;
class PuttiKnifeJobBricks;
class WallStage;

// The finger guide of a wall laid by hand, on the wall's object: the finger drags the tool
// to the nearest place of the open line still waiting for its pass, and once it has had it,
// on to the next nearest, until the line steps on; while bricks fly or the tool changes its
// look, it waits.
class WallGuide : public engine::Component, public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float deltaSeconds) override;

    PuttiKnifeJobBricks* _knife = nullptr;
    CustomGameCursor* _cursor = nullptr;
    // How fast the finger carries the tool, in world units a second.
    float _toolSpeed = 5.0f;

private:
    const Brick* NextPlace(const WallStage& wall);

    // Compared only: the place the finger is carrying the tool to.
    const Brick* _target = nullptr;
};
