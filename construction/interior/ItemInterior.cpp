#include "construction/interior/ItemInterior.h"

#include <glm/geometric.hpp>

#include "construction/kit/HitFeedback.h"
#include "construction/kit/PoseTweens.h"
#include "core/session/Land.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"
#include "ui/popups/ItemSelectGameObject.h"

void ItemInterior::Init() {
    _render = GetComponent<engine::MeshRenderer>();
    CreateShadow(true);
}

void ItemInterior::CreateShadow(bool disableRef) {
    if (_render == nullptr) return;
    auto* creator = GetComponent<CreatorShadow>();
    if (creator == nullptr) creator = &GetGameObject().AddComponent<CreatorShadow>();
    _dataShadow = creator->Create(*_render, disableRef);
}

void ItemInterior::Activate(engine::Transform& cursor, Completion callbackComplete) {
    engine::Transform& self = GetTransform();
    self.SetParent(&cursor, false);
    self.SetLocalPosition(glm::vec3(0.0f));
    // Starts from nothing so that the tween below can grow it to its recorded scale.
    self.SetLocalScale(glm::vec3(0.0f));
    glm::vec3 euler = self.EulerAngles();
    // A random heading; WatchSnap turns the item back to its home rotation.
    euler.y = GetEngine().GetRandom().Range(0.0f, 360.0f);
    self.SetEulerAngles(euler);
    _cursor = &cursor;
    _callbackComplete = std::move(callbackComplete);
    GetGameObject().SetActive(true);
    // The pop takes half of `_timeAnimation`, 0.5 s by default, and the item cannot snap before it
    // ends.
    pose_tweens::ScaleTo(*this, self, _dataShadow.startScale, _timeAnimation * 0.5f)
        .SetEase(engine::Ease::InOutBounce)
        .OnComplete([this] { _cor = StartRoutine(WatchSnap()); });
}

engine::Routine ItemInterior::WatchSnap() {
    engine::Transform& self = GetTransform();
    engine::Transform& ghost = _dataShadow.renderShadow->GetTransform();
    while (glm::distance(self.Position(), ghost.Position()) > MIN_SQR_DISTANCE_TO_COMPLETE)
        co_await engine::WaitForFrames{1};
    self.SetParent(ghost.Parent(), true);
    ghost.GetGameObject().SetActive(false);
    if (HitFeedback* feedback = JobHitFeedback(*this)) {
        feedback->Hit(_dataShadow.startPosition, &self);
    }
    pose_tweens::RotateTo(*this, self, _dataShadow.startRotation, _timeAnimation)
        .SetEase(engine::Ease::OutSine);
    pose_tweens::MoveTo(*this, self, _dataShadow.startPosition, _timeAnimation)
        .SetEase(engine::Ease::OutSine);
    co_await engine::WaitForSeconds{_delayComplete};
    if (_callbackComplete) _callbackComplete(this);
}

void ItemInterior::ReplaceRender(const ItemSelectGameObject& data, engine::Transform& cursor,
                                 Completion callbackComplete) {
    // The watch holds a reference to the ghost destroyed below, so it must stop first.
    if (_cor.Running()) _cor.Stop();
    if (Land* land = GetGameObject().GetComponentInParent<Land>()) {
        land->SavePref(_idSave, data.PrefGameObject());
    }
    // The template's first renderer gives the item its mesh and material.
    engine::GameObject& sample = GetEngine().Instantiate(data.PrefGameObject());
    if (const auto* look = sample.GetComponentInChildren<engine::MeshRenderer>(true);
        look != nullptr && _render != nullptr) {
        _render->SetSharedMesh(look->SharedMesh());
        _render->SetSharedMaterial(look->SharedMaterial());
    }
    GetEngine().DestroyImmediate(sample);
    engine::Transform& self = GetTransform();
    if (_dataShadow.renderShadow != nullptr) {
        // The parent is read from the ghost, so this must come before the ghost is destroyed.
        self.SetParent(_dataShadow.renderShadow->GetTransform().Parent(), true);
        GetEngine().DestroyImmediate(_dataShadow.renderShadow->GetGameObject());
    }
    // CreateShadow takes the item's current pose as home, so the item has to be back there first.
    self.SetPosition(_dataShadow.startPosition);
    self.SetRotation(_dataShadow.startRotation);
    CreateShadow(false);
    if (_dataShadow.renderShadow != nullptr) {
        _dataShadow.renderShadow->GetGameObject().SetActive(true);
    }
    Activate(cursor, std::move(callbackComplete));
}
