#include "construction/foundation/MixerRoot.h"

#include <glm/geometric.hpp>

#include "core/events/EventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "ui/popups/SmilePopup.h"

using MyUtilites::EventManager;
using MyUtilites::Listen;

namespace {

void ShowSmile(TypeSmile smile) {
    if (SmilePopup* popup = SmilePopup::Instance()) popup->ShowPopupScreenPosition(0.75f, smile);
}

}  // namespace

void MixerRoot::OnEnable() {
    EventManager::StartListening("WATER_FULL", Listen(this, &MixerRoot::OnWaterFull));
    EventManager::StartListening("CEMENT_FULL", Listen(this, &MixerRoot::OnCementFull));
}

void MixerRoot::OnDisable() {
    EventManager::StopListening("WATER_FULL", Listen(this, &MixerRoot::OnWaterFull));
    EventManager::StopListening("CEMENT_FULL", Listen(this, &MixerRoot::OnCementFull));
}

void MixerRoot::Update() {
    const engine::Input& input = GetEngine().GetInput();
    if (input.PointerPressed()) firstTouch = input.PointerPosition();
}

void MixerRoot::OnWaterFull(const MyUtilites::Payload&) {
    _waterFull = true;
    StartWhenBothIn();
}

void MixerRoot::OnCementFull(const MyUtilites::Payload&) {
    _cementFull = true;
    StartWhenBothIn();
}

void MixerRoot::StartWhenBothIn() {
    if (!_waterFull || !_cementFull) return;
    EventManager::EmitEvent("START_ANIMATION_MIXER");
    ShowSmile(TypeSmile::COOL);
    if (_targetMove == nullptr) return;
    engine::TweenRunner& tweens = GetEngine().Tweens();
    const auto owner = HandleOf<MixerRoot>();
    engine::Transform* self = &GetTransform();
    tweens
        .To(
            owner, [self] { return self->Position(); },
            [self](glm::vec3 p) { self->SetPosition(p); }, _targetMove->Position(),
            _timeMoveAnimation)
        .OnComplete([this] { StartRoutine(Mixing()); });
    // Quaternion interpolation turns the shortest way.
    tweens.To(
        owner, [self] { return self->Rotation(); }, [self](glm::quat r) { self->SetRotation(r); },
        _targetMove->Rotation(), _timeMoveAnimation);
}

engine::Routine MixerRoot::Mixing() {
    _progress = 0.0f;
    EventManager::EmitEvent("ON_START_PROGRESS");
    const engine::Input& input = GetEngine().GetInput();
    while (_progress < 1.0f) {
        if (input.PointerHeld()) {
            Drag(input.PointerPosition());
        } else {
            SetMixing(false);
        }
        co_await engine::WaitForFrames{1};
    }
    // The mixer sound stops here.
    Finish();
}

void MixerRoot::Drag(glm::vec2 pointer) {
    const glm::vec2 d = (pointer - firstTouch) * _senceDrag;
    engine::Transform& self = GetTransform();
    const glm::vec3 center = _targetMove->Position();
    glm::vec3 position =
        self.Position() + _targetMove->Forward() * d.y + _targetMove->Right() * d.x;
    const glm::vec3 offset = position - center;
    if (glm::length(offset) > _maxDistanceMoveInBacket)
        position = center + glm::normalize(offset) * _maxDistanceMoveInBacket;
    self.SetPosition(position);
    _progress += glm::length(d) * _speedProgress;
    EventManager::EmitEvent("CHANGE_PROGRESS_SOLUTION", _progress);
    SetMixing(true);
    // A light (EASY) vibration is asked for here.
}

void MixerRoot::SetMixing(bool mixing) {
    if (_anim == nullptr) return;
    _anim->SetSpeed(mixing ? 1.0f : 0.0f);
    if (_anim->GetBool("isMixing") == mixing) return;
    _anim->SetBool("isMixing", mixing);
    // The MIXER sound plays here when mixing begins, and stops when it ends.
}

void MixerRoot::Finish() {
    engine::Transform* self = &GetTransform();
    GetEngine()
        .Tweens()
        .To(
            HandleOf<MixerRoot>(), [self] { return self->LocalScale(); },
            [self](glm::vec3 s) { self->SetLocalScale(s); }, glm::vec3(0.0f), _timeScaleDown)
        .OnComplete([] {
            ShowSmile(TypeSmile::THUMBSUP);
            EventManager::EmitEvent("SOLUTION_COMPLETE");
        });
}
