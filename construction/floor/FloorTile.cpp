#include "construction/floor/FloorTile.h"

#include "construction/floor/FloorCursor.h"
#include "construction/kit/CreatorShadow.h"
#include "construction/kit/HitFeedback.h"
#include "construction/kit/PoseTweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/MeshRenderer.h"

namespace {

// A flying tile turns twice about the vertical on its way, landing as it set off.
constexpr float kSpinDegrees = 720.0f;

}  // namespace

void FloorTile::Start() {
    if (_render != nullptr) _render->GetGameObject().SetActive(false);
}

void FloorTile::OnTriggerEnter(engine::Collider& other) {
    if (_collider == nullptr || !_collider->Enabled()) return;
    if (other.GetComponent<FloorCursor>() == nullptr) return;
    _collider->SetEnabled(false);
    RunAnimation(other.GetTransform());
    if (HitFeedback* feedback = JobHitFeedback(*this)) feedback->Hit(GetTransform().Position());
}

void FloorTile::RunAnimation(engine::Transform& cursor) {
    if (_render == nullptr) return;
    engine::Transform* tile = _render;
    tile->GetGameObject().SetActive(true);
    tile->SetPosition(cursor.Position());
    pose_tweens::MoveTo(*this, *tile, GetTransform().Position(), _timeAnimation).OnComplete([this] {
        CallbackAnimationComplete();
    });
    if (_rotateForAnimation) {
        const glm::quat landing = tile->LocalRotation();
        GetEngine().Tweens().To(
            HandleOf<FloorTile>(), [] { return 0.0f; },
            [tile, landing](float degrees) {
                // Multiplying on the left turns the tile about its parent's vertical axis, on top
                // of the landing pose. At 0, 360 and 720 degrees it stands exactly in that pose,
                // so the spin ends without a jump.
                tile->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) *
                                       landing);
            },
            kSpinDegrees, _timeAnimation);
    }
}

void FloorTile::CallbackAnimationComplete() {
    _complete = true;
    if (_onLanded) _onLanded();
    if (_shadow != nullptr) _shadow->GetGameObject().SetActive(false);
}

void FloorTile::InitShadow(const std::shared_ptr<engine::Material>& materialShadow) {
    // Removes an earlier ghost, so repeated calls do not pile up copies, and finds and shows the
    // real tile before its look is copied.
    CleareInit();
    if (_render == nullptr) return;
    _shadow = CreatorShadow::CopyLook(_render->GetGameObject(), GetGameObject(), materialShadow)
                  .GetComponent<engine::MeshRenderer>();
    _render->GetGameObject().SetActive(false);
}

void FloorTile::CleareInit() {
    if (_shadow != nullptr) GetEngine().DestroyImmediate(_shadow->GetGameObject());
    _shadow = nullptr;
    if (GetTransform().ChildCount() == 0) return;
    _render = &GetTransform().GetChild(0);
    _render->GetGameObject().SetActive(true);
}
