#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"

namespace engine {
class BoxCollider;
class DeformableMesh;
class SphereCollider;
}  // namespace engine

// The sapling of the tree phase. The player grabs it by its box and drags down the screen
// to lower it into the hole (dragging up takes length back); once the drag is long enough
// it glides to its place in the hole, where the watering can finds it by its sphere.
class Tree : public engine::Component {
public:
    // Replaces the model by a copy of `treeGO`, shown as an ungrown sapling (weight 100).
    void SelectTree(const engine::Prefab& treeGO);
    void ColladerEnable(bool enable);
    void MoveToTarget();

    engine::DeformableMesh* SkinMashRend() const { return _skinMashRend; }
    float DragLength() const { return _dragLength; }
    bool Dragging() const { return _drag.Running(); }

    void OnPointerDown() override;
    void OnPointerUp() override;

    engine::Transform* _targetMove = nullptr;
    float _lenghtDragToComplete = 1.0f;
    engine::BoxCollider* _colliderMoveDrag = nullptr;
    engine::SphereCollider* _colliderTrigger = nullptr;
    engine::DeformableMesh* _skinMashRend = nullptr;
    // The model shown now: a child, replaced by SelectTree.
    engine::GameObject* _model = nullptr;
    // Seconds the glide into the hole takes.
    float _moveSeconds = 1.0f;

private:
    engine::Routine DragDown();

    glm::vec2 _lastTouch{0.0f};
    float _dragLength = 0.0f;
    engine::RoutineHandle _drag;
};
