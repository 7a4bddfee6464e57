#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// One tile place of a floor or a path: a ghost until the floor cursor touches it, when the
// real tile flies from the cursor onto it.
class FloorTile : public engine::Component {
public:
    void RunAnimation(engine::Transform& cursor);
    void CallbackAnimationComplete();

    // Builds the ghost: a copy of the real tile (the first child) drawn with
    // `materialShadow`, with the real tile hidden.
    void InitShadow(const std::shared_ptr<engine::Material>& materialShadow);
    // Takes the ghost away and shows the real tile again.
    void CleareInit();

    engine::Collider* Collider() const { return _collider; }
    bool Complete() const { return _complete; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool _rotateForAnimation = true;
    float _timeAnimation = 1.0f;
    engine::Transform* _render = nullptr;
    engine::Collider* _collider = nullptr;
    engine::MeshRenderer* _shadow = nullptr;
    // Told when the tile has landed: the area it belongs to, once that has started.
    std::function<void()> _onLanded;

private:
    bool _complete = false;
};
