/*
 * Carries a tapped source through its turn: move in, pour, move out. OnPointerDown claims the
 * static objectProcessAnimation and starts the move; when that completes, StartPouring passes the
 * turn to the static _pouring routine, and FinishPour gives it up before the move out.
 * ProcessAnimation reads both statics, so another source is refused from the tap until the pour is
 * full, but may start while the first is still moving away.
 */
#include "input/ClicableObjectToAnimation.h"

#include <algorithm>

#include "audio/AudioSourceComponent.h"
#include "audio/VibroEmiter.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/tween/TransformTweens.h"

engine::Handle<ClicableObjectToAnimation> ClicableObjectToAnimation::objectProcessAnimation;
engine::RoutineHandle ClicableObjectToAnimation::_pouring;

bool ClicableObjectToAnimation::ProcessAnimation() {
    return objectProcessAnimation || _pouring.Running();
}

void ClicableObjectToAnimation::OnPointerDown() {
    // A refused tap is dropped without setting _didClick, so the same source can be tapped again
    // later.
    if (_didClick || ProcessAnimation() || _targetMove == nullptr) return;
    _didClick = true;
    objectProcessAnimation = HandleOf<ClicableObjectToAnimation>();
    MoveTo(*_targetMove, _timeAnimationPre, &ClicableObjectToAnimation::StartPouring);
}

void ClicableObjectToAnimation::OnDisable() {
    // A source taken away mid-pour gives up its turn, so the next one can pour.
    if (objectProcessAnimation == this) objectProcessAnimation = nullptr;
    // Killing the tweens also keeps their completion from starting a pour on a disabled source.
    GetEngine().Tweens().KillAll(&GetGameObject());
    StopAllRoutines();
}

void ClicableObjectToAnimation::MoveTo(const engine::Transform& target, float duration,
                                       void (ClicableObjectToAnimation::*then)()) {
    // The moves belong to this object, which OnDisable stops them with.
    engine::TweenPosition(GetTransform(), target.Position(), duration).OnComplete([this, then] {
        (this->*then)();
    });
    // Only the position tween carries `then`; the rotation runs beside it for the same duration.
    engine::TweenRotation(GetTransform(), target.Rotation(), duration);
}

void ClicableObjectToAnimation::StartPouring() {
    // From here the running routine holds the turn in place of the handle.
    objectProcessAnimation = nullptr;
    _pouring = StartRoutine(Pour());
}

engine::Routine ClicableObjectToAnimation::Pour() {
    _progress = 0.0f;
    MyUtilites::EventManager::EmitEvent(EventNames::ON_START_PROGRESS);
    const engine::Input& input = GetEngine().GetInput();
    // One step per frame, at its end, starting with the frame the source arrived in.
    while (_progress < 1.0f) {
        co_await engine::WaitForEndOfFrame{};
        if (input.PointerHeld()) {
            // The step is per frame, whatever the frame time. With a speed of 0.3 the progress
            // goes 0.3, 0.6, 0.9 and then 1, where min cuts off the excess; lifting the finger
            // pauses it without loss.
            _progress = std::min(_progress + _speedProgress, 1.0f);
            ChangeProgress(_progress);
            if (!Raining()) SetRaining(true);
            if (_audioSource != nullptr && !_audioSource->IsPlaying())
                _audioSource->PlaySound(_typeSound);
            VibroEmiter::Vibrate(TypeVibroConfig::EASY);
        } else if (Raining()) {
            StopPourSound();
            SetRaining(false);
        }
    }
    FinishPour();
}

void ClicableObjectToAnimation::StopPourSound() {
    if (_audioSource != nullptr) _audioSource->StopSound();
}

void ClicableObjectToAnimation::FinishPour() {
    StopPourSound();
    // The loop has already reported 1, so subclasses hear the full value twice.
    ChangeProgress(_progress);
    // Pour is still executing this call, so the handle is emptied here to free the turn before the
    // move out.
    _pouring = {};
    if (_targetPostRain != nullptr) {
        MoveTo(*_targetPostRain, _timeAnimationPost, &ClicableObjectToAnimation::FinishMoveOut);
    } else {
        GetGameObject().SetActive(false);
    }
}

void ClicableObjectToAnimation::FinishMoveOut() {
    // Subclasses are told while the object is still active.
    OnCompleteAction();
    GetGameObject().SetActive(false);
}

bool ClicableObjectToAnimation::Raining() const {
    return _anim != nullptr && _anim->GetBool(IS_RAIN);
}

void ClicableObjectToAnimation::SetRaining(bool raining) {
    if (_anim != nullptr) _anim->SetBool(IS_RAIN, raining);
}
