#include "construction/foundation/MixerRoot.h"

#include <glm/geometric.hpp>

#include "audio/AudioSourceComponent.h"
#include "audio/VibroEmiter.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/tween/TransformTweens.h"
#include "ui/popups/SmilePopup.h"

using MyUtilites::EventManager;

namespace {

void ShowSmile(TypeSmile smile) {
    if (SmilePopup* popup = SmilePopup::Instance()) popup->ShowPopupScreenPosition(0.75f, smile);
}

}  // namespace

void MixerRoot::OnEnable() {
    _subscriptions.Enable();
}

void MixerRoot::OnDisable() {
    _subscriptions.Disable();
}

void MixerRoot::Update() {
    const engine::Input& input = GetEngine().GetInput();
    // Kept for the whole press, as Drag measures from this point and not from the last frame.
    if (input.PointerPressed()) firstTouch = input.PointerPosition();
}

void MixerRoot::OnWaterFull() {
    _waterFull = true;
    StartWhenBothIn();
}

void MixerRoot::OnCementFull() {
    _cementFull = true;
    StartWhenBothIn();
}

void MixerRoot::StartWhenBothIn() {
    if (!_waterFull || !_cementFull) return;
    EventManager::EmitEvent(EventNames::START_ANIMATION_MIXER);
    ShowSmile(TypeSmile::COOL);
    // The target is also the frame of the drag, so without one the routine never starts and Drag
    // can use it unchecked.
    if (_targetMove == nullptr) return;
    // Mixing starts when the position tween ends; the rotation tween below runs alongside it for
    // the same time.
    engine::TweenPosition(GetTransform(), _targetMove->Position(), _timeMoveAnimation)
        .OnComplete([this] { StartRoutine(Mixing()); });
    engine::TweenRotation(GetTransform(), _targetMove->Rotation(), _timeMoveAnimation);
}

engine::Routine MixerRoot::Mixing() {
    _progress = 0.0f;
    EventManager::EmitEvent(EventNames::ON_START_PROGRESS);
    const engine::Input& input = GetEngine().GetInput();
    // Takes one step per frame. Lifting the finger pauses the animation and sound but keeps the
    // progress.
    while (_progress < 1.0f) {
        if (input.PointerHeld()) {
            Drag(input.PointerPosition());
        } else {
            SetMixing(false);
        }
        co_await engine::WaitForFrames{1};
    }
    // The last pass of the loop was a drag, which leaves the mixing state on, so the sound has to
    // be stopped here.
    if (_audiosSource != nullptr) _audiosSource->StopSound();
    Finish();
}

void MixerRoot::Drag(glm::vec2 pointer) {
    // Works like a joystick: a finger held still away from the press point keeps moving the mixer
    // and adding progress each frame. With _senceDrag 0.001, 100 pixels give 0.1 units a frame;
    // with _speedProgress 0.1 that adds 0.01.
    const glm::vec2 d = (pointer - firstTouch) * _senceDrag;
    engine::Transform& self = GetTransform();
    const glm::vec3 center = _targetMove->Position();
    glm::vec3 position =
        self.Position() + _targetMove->Forward() * d.y + _targetMove->Right() * d.x;
    const glm::vec3 offset = position - center;
    // Pulls a position outside the limit back to the sphere around the target, keeping its
    // direction. A zero offset is never normalized as long as the limit is not negative.
    if (glm::length(offset) > _maxDistanceMoveInBacket)
        position = center + glm::normalize(offset) * _maxDistanceMoveInBacket;
    self.SetPosition(position);
    _progress += glm::length(d) * _speedProgress;
    EventManager::EmitEvent(EventNames::CHANGE_PROGRESS_SOLUTION, _progress);
    SetMixing(true);
    VibroEmiter::Vibrate(TypeVibroConfig::EASY);
}

void MixerRoot::SetMixing(bool mixing) {
    if (_anim == nullptr) return;
    _anim->SetSpeed(mixing ? 1.0f : 0.0f);
    // Called every frame, so the sound is started or stopped only when the flag changes. The
    // animator holds that state; without one, no sound is played here either.
    if (_anim->GetBool("isMixing") == mixing) return;
    _anim->SetBool("isMixing", mixing);
    if (_audiosSource == nullptr) return;
    if (mixing) {
        _audiosSource->PlaySound(SoundEvents::MIXER);
    } else {
        _audiosSource->StopSound();
    }
}

void MixerRoot::Finish() {
    // The smile and the event wait for the shrinking to end, so listeners hear of completion only
    // once the mixer is gone from view.
    engine::TweenLocalScale(GetTransform(), glm::vec3(0.0f), _timeScaleDown).OnComplete([] {
        ShowSmile(TypeSmile::THUMBSUP);
        EventManager::EmitEvent(EventNames::SOLUTION_COMPLETE);
    });
}
