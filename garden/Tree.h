#pragma once

#include <functional>
#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/tween/Tween.h"

namespace engine {
class BoxCollider;
class DeformableMesh;
class SphereCollider;
}  // namespace engine

// The sapling of the tree phase. The player grabs it by its box and drags down the screen
// to lower it into the hole (dragging up takes length back); once the drag is long enough
// it glides to its place in the hole, where the watering can finds it by its sphere. While
// it is dragged it goes down with the finger, by the share of the drag done, and a finger
// lifted early lets it rise back to where it waits.
class Tree : public engine::Component {
public:
    // Replaces the model by a copy of `treeGO`, shown as an ungrown sapling (weight 100).
    void SelectTree(const engine::Prefab& treeGO);
    void ColladerEnable(bool enable);
    void MoveToTarget();

    engine::DeformableMesh* SkinMashRend() const { return _skinMashRend; }
    float DragLength() const { return _dragLength; }
    bool Dragging() const { return _drag.Running(); }

    void Start() override;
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
    // The drag takes as long as the screen's drop from where the sapling waits to its place
    // in the hole, so that the sapling stays under the finger on any screen; otherwise
    // _lenghtDragToComplete holds.
    bool _dragAsSeen = false;
    // Seconds a sapling let go early takes to rise back.
    float _riseBackSeconds = 0.2f;
    // Told when the sapling has glided into its hole: the planting phase, once it has
    // started.
    std::function<void()> _onPlanted;

private:
    engine::Routine DragDown();
    // Down from where it waits toward its place in the hole, by the share of the drag done.
    void FollowDrag();
    // Pixels of the screen from where the sapling waits down to its place, or 0 unseen.
    float DropOnScreen() const;

    glm::vec3 _waitsAt{0.0f};
    engine::Tween _riseBack;
    glm::vec2 _lastTouch{0.0f};
    float _dragLength = 0.0f;
    engine::RoutineHandle _drag;
};
