#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/render/Color.h"

class BF_MowingTool;

// Shows where a mowing tool has been on a continuous grass surface: while the tool mows
// (its emitter runs over a mowing surface), the texels of the surface's "_MainTex" within
// _radius of it turn to short grass. Only the texels under the tool are touched, so a frame
// costs the same however large the lawn.
class MowedTrail : public engine::Component {
public:
    void Start() override;
    void Update() override;

    float _radius = 0.3f;
    engine::Color _mowed{0.56f, 0.84f, 0.38f, 1.0f};

private:
    BF_MowingTool* _tool = nullptr;
};
