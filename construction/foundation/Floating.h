#pragma once

#include "platform/engine/Component.h"

// A gentle bob of a prop: a small sway and lift about its resting pose, scaled by
// `intensity`. Owns its object's local pose.
class Floating : public engine::Component {
public:
    void Start() override;
    void Update() override;

    // Phase of the bob, in radians.
    float t = 0.0f;
    float intensity = 0.0f;
};
