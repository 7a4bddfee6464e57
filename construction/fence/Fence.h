#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace engine {
class BoxCollider;
class Material;
}  // namespace engine

// One fence section. It starts as a see-through ghost; when the fence tool touches the
// ghost, the real section pops up in its place and "FENCE_COMPLETE" goes out.
class Fence : public engine::Component {
public:
    void Init();
    void RunCompleteAnimation();

    // Builds the ghost: a copy of the real section (the first child) drawn with
    // `materialShadow`, carrying the section's box trigger, with the real section hidden.
    void CreateShadow(const std::shared_ptr<engine::Material>& materialShadow);
    // Takes the ghost away and shows the real section again.
    void DeleteShadow();

    bool Complete() const { return _complete; }
    void SetComplete(bool complete) { _complete = complete; }

    void OnTriggerEnter(engine::Collider& other) override;

    float _timeAnimation = 0.3f;
    engine::GameObject* _shadow = nullptr;
    engine::Transform* _render = nullptr;
    engine::BoxCollider* _collider = nullptr;

private:
    bool _complete = false;
};
