#include "construction/roof/PlaneRoof.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "construction/kit/HitFeedback.h"
#include "construction/roof/ToolRoof.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/render/MeshRenderer.h"

namespace {

// Copies the transforms and renderers below `from` under `to`, every renderer drawn with
// `material`.
void CopyLook(const engine::Transform& from, engine::Transform& to,
              const std::shared_ptr<engine::Material>& material) {
    // Only meshes are copied, not colliders or other components, so the ghost takes no part in
    // contacts beyond the box InitShadow gives it.
    if (const auto* renderer = from.GetGameObject().GetComponent<engine::MeshRenderer>()) {
        auto& copy = to.GetGameObject().AddComponent<engine::MeshRenderer>();
        copy.SetSharedMesh(renderer->SharedMesh());
        copy.SetSharedMaterial(material);
        copy.SetCastShadows(false);
    }
    for (const engine::Transform* child : from.Children()) {
        engine::GameObject& made =
            to.GetGameObject().GetEngine().CreateObject(child->GetGameObject().Name(), &to);
        // Each child gets its local pose here, but the pose of the top node is left to the caller.
        made.GetTransform().SetLocalPosition(child->LocalPosition());
        made.GetTransform().SetLocalRotation(child->LocalRotation());
        made.GetTransform().SetLocalScale(child->LocalScale());
        CopyLook(*child, made.GetTransform(), material);
    }
}

// The box around the meshes below `root`, in the space of `root`.
void GrowBounds(const engine::Transform& node, const glm::mat4& toRoot, glm::vec3& low,
                glm::vec3& high) {
    if (const auto* renderer = node.GetGameObject().GetComponent<engine::MeshRenderer>();
        renderer != nullptr && renderer->SharedMesh() != nullptr) {
        const engine::Bounds& box = renderer->SharedMesh()->LocalBounds();
        // The three bits of `corner` choose min or max on x, y and z: 5, binary 101, is max x, min
        // y, max z. All eight are needed, because under a rotation any corner can become the
        // outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local((corner & 1) ? box.max.x : box.min.x,
                                  (corner & 2) ? box.max.y : box.min.y,
                                  (corner & 4) ? box.max.z : box.min.z);
            const glm::vec3 at(toRoot * glm::vec4(local, 1.0f));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    for (const engine::Transform* child : node.Children()) {
        // Scale is applied first, then rotation, then translation. Multiplying on the right of
        // `toRoot` carries a point from the child's space up through its parents to the root.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), child->LocalPosition()) *
                          glm::mat4_cast(child->LocalRotation()) *
                          glm::scale(glm::mat4(1.0f), child->LocalScale());
        GrowBounds(*child, toRoot * local, low, high);
    }
}

}  // namespace

void PlaneRoof::Init(PieceCallback callbackTrigger) {
    _callbackTrigger = std::move(callbackTrigger);
    GetGameObject().SetActive(true);
    if (_shadow != nullptr) _shadow->SetActive(true);
    if (_collider != nullptr) _collider->SetEnabled(true);
    // The mirror's ghost shows too, so the outline reads whole, but only this one takes the
    // tool.
    for (PlaneRoof* mirror = _mirrorObject; mirror != nullptr; mirror = mirror->_mirrorObject) {
        mirror->GetGameObject().SetActive(true);
        if (mirror->_shadow != nullptr && !mirror->_complete) mirror->_shadow->SetActive(true);
        mirror->DisableCollider();
    }
}

void PlaneRoof::OnTriggerEnter(engine::Collider& other) {
    if (_collider == nullptr || !_collider->Enabled()) return;
    if (other.GetGameObject().GetComponentInParent<ToolRoof>() == nullptr) return;
    _collider->SetEnabled(false);
    if (_hitFeedback != nullptr) {
        _hitFeedback->Hit(_collider->GetTransform().TransformPoint(_collider->Center()));
    }
    PlayAppear();
}

void PlaneRoof::PlayAppear() {
    // One touch finishes the whole chain, each piece with its own kind of animation. The chain has
    // to end in null: pieces that name each other would loop for ever.
    for (PlaneRoof* piece = this; piece != nullptr; piece = piece->_mirrorObject) {
        if (piece->_animation != TypeAnimation::SCALE) {
            piece->PlayAnimationCompleteUpOffset();
        } else {
            piece->PlayAnimationCompleteScale();
        }
    }
}

void PlaneRoof::PlayAnimationCompleteUpOffset() {
    DeactivateCollider();
    // With no real piece to move, completion is reported at once, so that whoever waits for it is
    // not left waiting.
    if (_refObjectComplete == nullptr) return Appeared();
    engine::Transform& real = _refObjectComplete->GetTransform();
    // Read before the lift on the next line. Read after it, the lifted place would be the tween's
    // goal and the piece would stay up there.
    const glm::vec3 place = real.LocalPosition();
    real.SetPosition(real.Position() + real.Up() * kUpOffset);
    GetEngine()
        .Tweens()
        .To(
            HandleOf<PlaneRoof>(), [&real] { return real.LocalPosition(); },
            [&real](glm::vec3 at) { real.SetLocalPosition(at); }, place, _timeAnimation)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this] { Appeared(); });
}

void PlaneRoof::PlayAnimationCompleteScale() {
    DeactivateCollider();
    if (_refObjectComplete == nullptr) return Appeared();
    engine::Transform& real = _refObjectComplete->GetTransform();
    // The piece grows from nothing to a scale of 1 on each axis, whatever its local scale was
    // before, so this animation suits pieces whose own scale is 1.
    real.SetLocalScale(glm::vec3(0.0f));
    GetEngine()
        .Tweens()
        .To(
            HandleOf<PlaneRoof>(), [&real] { return real.LocalScale(); },
            [&real](glm::vec3 scale) { real.SetLocalScale(scale); }, glm::vec3(1.0f),
            _timeAnimation)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete([this] { Appeared(); });
}

// The real piece shows and the ghost goes.
void PlaneRoof::DeactivateCollider() {
    DisableCollider();
    if (_refObjectComplete != nullptr) _refObjectComplete->SetActive(true);
    if (_shadow != nullptr) _shadow->SetActive(false);
}

void PlaneRoof::DisableCollider() {
    if (_collider != nullptr) _collider->SetEnabled(false);
}

void PlaneRoof::Appeared() {
    // Set before the event and the callback. If either calls Init on a piece that has this one as
    // its mirror, the flag is what keeps this ghost hidden.
    _complete = true;
    MyUtilites::EventManager::EmitEvent(EventNames::ROOF_PIECE_COMPLETE, *this);
    if (_callbackTrigger) _callbackTrigger(*this);
}

void PlaneRoof::InitShadow() {
    // Removes an earlier ghost first, so that a repeated call does not leave two.
    CleareInit();
    engine::Transform& self = GetTransform();
    if (self.ChildCount() == 0) return;
    // The real piece has to be the first child; the ghost is made under the same parent later on.
    _refObjectComplete = &self.GetChild(0).GetGameObject();
    if (GetComponent<engine::Rigidbody>() == nullptr)
        GetGameObject().AddComponent<engine::Rigidbody>();

    const engine::Transform& real = _refObjectComplete->GetTransform();
    _shadow = &GetEngine().CreateObject(_refObjectComplete->Name() + " Shadow", &self);
    engine::Transform& shadow = _shadow->GetTransform();
    shadow.SetLocalPosition(real.LocalPosition());
    shadow.SetLocalRotation(real.LocalRotation());
    shadow.SetLocalScale(real.LocalScale());
    CopyLook(real, shadow, _materialForShadow);

    // The limits start inside out, so the first corner replaces both. If no mesh is found, low.x
    // stays above high.x and the collider keeps its default box.
    constexpr float kFar = std::numeric_limits<float>::max();
    glm::vec3 low(kFar);
    glm::vec3 high(-kFar);
    // The walk starts from the identity, leaving out the real piece's own pose. The collider sits
    // on the ghost, which already has that pose, and would otherwise get it twice.
    GrowBounds(real, glm::mat4(1.0f), low, high);
    _collider = &_shadow->AddComponent<engine::BoxCollider>();
    _collider->SetIsTrigger(true);
    if (low.x <= high.x) {
        _collider->SetCenter((low + high) * 0.5f);
        _collider->SetSize(high - low);
    }
    _refObjectComplete->SetActive(false);
}

void PlaneRoof::CleareInit() {
    // Removal has to be immediate, because InitShadow goes on at once to read the first child and
    // to test for a rigidbody.
    if (_shadow != nullptr) GetEngine().DestroyImmediate(*_shadow);
    _shadow = nullptr;
    // The collider was a component of the ghost and went with it, so the pointer must not be kept.
    _collider = nullptr;
    if (auto* body = GetComponent<engine::Rigidbody>()) GetEngine().DestroyImmediate(*body);
}
