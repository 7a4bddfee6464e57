#pragma once

#include "platform/engine/Component.h"

class PuttiKnifeJobBricks;
class TargetHighlight;
class WallStage;

// Shows on the trowel whether it is over a place of the open line that waits for its pass:
// warmed and a little larger there, its own look over a place already done or over nothing.
class TrowelOverPlace : public engine::Component {
public:
    void Update() override;

    WallStage* _wall = nullptr;
    PuttiKnifeJobBricks* _knife = nullptr;
    TargetHighlight* _highlight = nullptr;
    // How near the trowel's middle, along the ground, a place's middle counts as under it.
    float _reach = 0.45f;
};
