#pragma once

#include "platform/engine/Component.h"

// Gives every brick of the scene (an object tagged "Brick" and named "Brick") a shade of its
// own, once, on its first frame: its colour lightened or darkened by up to 5 %. The shade
// goes into the brick's own colour, the one value a renderer may change and still draw
// instanced with the other bricks.
class RandBricksColor : public engine::Component {
public:
    void Start() override;

    // How far a brick's shade strays from its colour, either way.
    float _spread = 0.05f;
};
