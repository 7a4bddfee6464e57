#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/render/Color.h"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

// Makes a tool look different over something it can act on than over nothing: its
// renderers are tinted towards _overColor and its view grows a little. The job says when
// the tool is over a target; the tool's own colours come back when it leaves.
class TargetHighlight : public engine::Component {
public:
    void SetOverTarget(bool over);
    bool OverTarget() const { return _over; }

    std::vector<engine::MeshRenderer*> _renderers;
    engine::Color _overColor{1.0f, 0.86f, 0.25f, 1.0f};
    // How far towards _overColor: 0 keeps the tool's colour, 1 paints it over.
    float _strength = 0.55f;
    // Grown by this factor over a target, or none.
    engine::Transform* _view = nullptr;
    float _overScale = 1.12f;

private:
    void TakeRestLook();

    bool _over = false;
    bool _restTaken = false;
    std::vector<engine::Color> _restColors;
    glm::vec3 _restScale{1.0f};
};
