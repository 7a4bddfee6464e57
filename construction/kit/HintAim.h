#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace engine {
class Transform;
}

// Keeps a drag hint (on this object) at a tool, turned towards where the tool should go
// next: each frame it stands at `_tool`, raised by `_lift` (over what the tool works in),
// and turns about the vertical so that its +z, the way its hand slides, points at
// `_target()`, while there is one.
class HintAim : public engine::Component {
public:
    void LateUpdate() override;

    engine::Transform* _tool = nullptr;
    float _lift = 0.0f;
    std::function<const engine::Transform*()> _target;
};
