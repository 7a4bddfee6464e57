#include "garden/Tree.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/DeformableMesh.h"
#include "platform/engine/tween/TransformTweens.h"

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

void Tree::Start() {
    _waitsAt = GetTransform().LocalPosition();
}

void Tree::OnPointerDown() {
    _drag.Stop();
    _riseBack.Kill();
    if (_dragAsSeen) {
        if (const float drop = DropOnScreen(); drop > 0.0f)
            _lenghtDragToComplete = drop / kPixelsPerLength;
    }
    _drag = StartRoutine(DragDown());
}

void Tree::OnPointerUp() {
    if (!_drag.Running()) return;
    _drag.Stop();
    _riseBack = engine::TweenLocalPosition(GetTransform(), _waitsAt, _riseBackSeconds);
}

float Tree::DropOnScreen() const {
    const engine::Camera* camera = GetEngine().Cameras().MainCamera();
    const engine::Transform* parent = GetTransform().Parent();
    if (camera == nullptr || _targetMove == nullptr || parent == nullptr) return 0.0f;
    const float from = camera->WorldToScreenPoint(parent->TransformPoint(_waitsAt)).y;
    return from - camera->WorldToScreenPoint(_targetMove->Position()).y;
}

void Tree::FollowDrag() {
    const engine::Transform* parent = GetTransform().Parent();
    if (_targetMove == nullptr || parent == nullptr || _lenghtDragToComplete <= 0.0f) return;
    const float share = std::clamp(_dragLength / _lenghtDragToComplete, 0.0f, 1.0f);
    const glm::vec3 home = parent->InverseTransformPoint(_targetMove->Position());
    GetTransform().SetLocalPosition(glm::mix(_waitsAt, home, share));
}

engine::Routine Tree::DragDown() {
    const engine::Input& input = GetEngine().GetInput();
    _lastTouch = input.PointerPosition();
    _dragLength = 0.0f;
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        if (_dragLength >= _lenghtDragToComplete) {
            MoveToTarget();
            co_return;
        }
        const glm::vec2 touch = input.PointerPosition();
        // Screen y grows upwards: a drag down the screen lengthens the drag.
        _dragLength += (_lastTouch.y - touch.y) / kPixelsPerLength;
        _lastTouch = touch;
        FollowDrag();
    }
}

void Tree::MoveToTarget() {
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
            if (_onPlanted) _onPlanted();
        });
}
