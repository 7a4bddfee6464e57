#include "construction/fence/Fence.h"

#include "construction/fence/ToolFence.h"
#include "construction/kit/CreatorShadow.h"
#include "construction/kit/HitFeedback.h"
#include "construction/kit/PoseTweens.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/MeshRenderer.h"

using MyUtilites::EventManager;

namespace {

// The box around every mesh of `look`, in `look`'s own space.
engine::Bounds LookBounds(const engine::Transform& look) {
    const glm::mat4 toLook = look.WorldToLocalMatrix();
    engine::Bounds box;
    bool any = false;
    for (const engine::MeshRenderer* renderer :
         look.GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!renderer->SharedMesh()) continue;
        const engine::Bounds local = renderer->SharedMesh()->LocalBounds();
        const glm::mat4 toSpace = toLook * renderer->GetTransform().LocalToWorldMatrix();
        // The bits of corner pick max or min per axis: 5 (binary 101) is max x, min y, max z. All
        // eight are needed, since under rotation a different corner can become the extreme.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{corner & 1 ? local.max.x : local.min.x,
                              corner & 2 ? local.max.y : local.min.y,
                              corner & 4 ? local.max.z : local.min.z};
            const glm::vec3 at = glm::vec3(toSpace * glm::vec4(p, 1.0f));
            // The first corner starts the box, so the default values don't stretch it.
            box.min = any ? glm::min(box.min, at) : at;
            box.max = any ? glm::max(box.max, at) : at;
            any = true;
        }
    }
    return box;
}

}  // namespace

void Fence::Init() {
    _complete = false;
    if (_shadow != nullptr) _shadow->SetActive(true);
    if (_collider != nullptr) _collider->SetEnabled(true);
    if (_render != nullptr) _render->SetLocalScale(glm::vec3(0.0f));
}

void Fence::OnTriggerEnter(engine::Collider& other) {
    if (_collider == nullptr || !_collider->Enabled()) return;
    if (other.GetComponent<ToolFence>() == nullptr) return;
    _collider->SetEnabled(false);
    RunCompleteAnimation();
    // The section's own pop-up is its pop: the job adds the burst, the sound and the pulse.
    if (HitFeedback* feedback = JobHitFeedback(*this)) feedback->Hit(GetTransform().Position());
}

void Fence::RunCompleteAnimation() {
    if (_render == nullptr) return;
    _render->GetGameObject().SetActive(true);
    pose_tweens::ScaleTo(*this, *_render, glm::vec3(1.0f), _timeAnimation)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete([this] {
            // The ghost stays until the look is full size. _complete is set before the event, so
            // listeners already find it true.
            if (_shadow != nullptr) _shadow->SetActive(false);
            _complete = true;
            EventManager::EmitEvent(EventNames::FENCE_COMPLETE, *this);
        });
}

void Fence::CreateShadow(const std::shared_ptr<engine::Material>& materialShadow) {
    // Finds the look and removes an earlier ghost, so a repeated call replaces the ghost.
    DeleteShadow();
    engine::GameObject& section = GetGameObject();
    if (auto* own = section.GetComponent<engine::Collider>()) GetEngine().DestroyImmediate(*own);
    if (section.GetComponent<engine::Rigidbody>() == nullptr) {
        section.AddComponent<engine::Rigidbody>();
    }
    if (_render == nullptr) return;
    _shadow = &CreatorShadow::CopyLook(_render->GetGameObject(), section, materialShadow);
    _collider = &_shadow->AddComponent<engine::BoxCollider>();
    _collider->SetIsTrigger(true);
    // The ghost stands at the real section's pose, so the look's box is the trigger's.
    const engine::Bounds box = LookBounds(*_render);
    _collider->SetCenter(box.Center());
    _collider->SetSize(box.Size());
    _render->GetGameObject().SetActive(false);
}

void Fence::DeleteShadow() {
    engine::Transform& section = GetTransform();
    if (section.ChildCount() == 0) return;
    // The look has to be the first child; it is shown again here because CreateShadow hid it.
    _render = &section.GetChild(0);
    _render->GetGameObject().SetActive(true);
    if (_shadow != nullptr) GetEngine().DestroyImmediate(*_shadow);
    _shadow = nullptr;
    _collider = nullptr;
}
