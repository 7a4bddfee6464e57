#pragma once

#include <string_view>

#include "audio/SoundEvents.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/lifetime/Handle.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class AudioSourceComponent;

// A source that pours when tapped: it moves into pouring position, pours while the finger
// is held and moves away when full. One source pours at a time across all instances, and
// each pours once. Subclasses hear the progress and the end of the pour.
class ClicableObjectToAnimation : public engine::Component {
public:
    // The animator flag that plays the pouring animation.
    static constexpr std::string_view IS_RAIN = "isRain";

    // True while any instance is moving into position or pouring.
    static bool ProcessAnimation();

    // Tapped already (each source pours once), and how full its pour is, 0 to 1.
    bool DidClick() const { return _didClick; }
    float Progress() const { return _progress; }

    void OnPointerDown() override;
    void OnDisable() override;

    engine::Transform* _targetMove = nullptr;
    engine::Transform* _targetPostRain = nullptr;
    float _timeAnimationPre = 0.0f;
    float _timeAnimationPost = 0.0f;
    float _speedProgress = 0.0f;
    engine::Animator* _anim = nullptr;
    // Heard while it pours, started again whenever it has ended.
    SoundEvents _typeSound = SoundEvents::WATER_FLOATING;
    AudioSourceComponent* _audioSource = nullptr;

protected:
    virtual void OnCompleteAction() {}
    virtual void ChangeProgress(float progress) { (void)progress; }

    bool _didClick = false;
    float _progress = 0.0f;

private:
    // Handles rather than pointers: a source destroyed mid-turn leaves nothing dangling.
    static engine::Handle<ClicableObjectToAnimation> objectProcessAnimation;
    static engine::RoutineHandle _pouring;

    void MoveTo(const engine::Transform& target, float duration,
                void (ClicableObjectToAnimation::*then)());
    void StartPouring();
    engine::Routine Pour();
    void StopPourSound();
    void FinishPour();
    void FinishMoveOut();
    bool Raining() const;
    void SetRaining(bool raining);
};
