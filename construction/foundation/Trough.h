#pragma once

#include <vector>

#include "platform/engine/Component.h"

class ProgressAnimation;

// The trough of the simpler rig: its fill models start empty.
class Trough : public engine::Component {
public:
    void Start() override;

    std::vector<ProgressAnimation*> _progressAnimations;
};
