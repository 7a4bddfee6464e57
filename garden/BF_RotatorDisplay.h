#pragma once

#include "platform/engine/Component.h"

// A turntable: turns its object about the world's vertical axis, RotSpeed degrees a second.
class BF_RotatorDisplay : public engine::Component {
public:
    void Update() override;

    float RotSpeed = 1.0f;
};
