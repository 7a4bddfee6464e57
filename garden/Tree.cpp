/*
 * Turns a press on the sapling into a drag measured frame by frame, and a long enough drag into a
 * glide that ends by moving the tree phase on. A press starts the DragDown routine and a release
 * stops it. The routine adds up pointer travel in _dragLength and hands over to MoveToTarget,
 * whose tween calls TileTree::NextStage when it completes.
 */
#include "garden/Tree.h"

#include "garden/TileTree.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/DeformableMesh.h"

namespace {

// Screen pixels of drag per unit of drag length.
constexpr float kPixelsPerLength = 100.0f;
constexpr float kSapling = 100.0f;

}  // namespace

void Tree::SelectTree(const engine::Prefab& treeGO) {
    if (_model != nullptr) GetEngine().Destroy(*_model);
    _model = &GetEngine().Instantiate(treeGO, &GetTransform());
    _skinMashRend = _model->GetComponentInChildren<engine::DeformableMesh>(true);
    if (_skinMashRend != nullptr) _skinMashRend->SetBlendShapeWeight(0, kSapling);
}

void Tree::ColladerEnable(bool enable) {
    if (_colliderMoveDrag != nullptr) _colliderMoveDrag->SetEnabled(enable);
}

void Tree::OnPointerDown() {
    // Ends a drag still running, so that one routine at a time adds to _dragLength.
    _drag.Stop();
    _drag = StartRoutine(DragDown());
}

void Tree::OnPointerUp() {
    _drag.Stop();
}

engine::Routine Tree::DragDown() {
    const engine::Input& input = GetEngine().GetInput();
    _lastTouch = input.PointerPosition();
    _dragLength = 0.0f;
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        // Tested before this frame's travel is added, so the glide starts a frame after the length
        // is reached. With a required length of 1, moving from y 500 to y 400 adds (500 - 400) /
        // 100 = 1.
        if (_dragLength >= _lenghtDragToComplete) {
            MoveToTarget();
            co_return;
        }
        const glm::vec2 touch = input.PointerPosition();
        // Screen y grows upwards: a drag down the screen lengthens the drag.
        _dragLength += (_lastTouch.y - touch.y) / kPixelsPerLength;
        _lastTouch = touch;
    }
}

void Tree::MoveToTarget() {
    // With the box off the sapling cannot be grabbed again; TreeGuide also reads this as the end
    // of the grab.
    ColladerEnable(false);
    if (_colliderTrigger != nullptr) _colliderTrigger->SetEnabled(true);
    if (_targetMove == nullptr) return;
    engine::Transform* self = &GetTransform();
    GetEngine()
        .Tweens()
        .To(
            HandleOf<Tree>(), [self] { return self->Position(); },
            [self](glm::vec3 p) { self->SetPosition(p); }, _targetMove->Position(), _moveSeconds)
        .OnComplete([this] {
            if (TileTree* phase = GetGameObject().GetComponentInParent<TileTree>())
                phase->NextStage();
        });
}
