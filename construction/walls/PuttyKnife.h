#pragma once

#include <functional>

#include "core/phases/BuildPhase.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

// The trowel picking mortar up: a press on it while it holds none loads three portions and
// plays the pick-up ("TakeSolution"); the animation's events play the pick-up sound
// ("SoundPlayPutKnifeGet") and, at its end, end the phase ("TakedSolution").
class AudioSourceComponent;

class PuttyKnife : public BuildPhase {
public:
    static constexpr std::string_view TAKE_SOLUTION = "TakeSolution";
    static constexpr std::string_view CLEAR_SOLUTION = "Clear";

    void Init(const PhaseCallback& onCompleteCallback) override;
    void TakedSolution();
    void SoundPlayPutKnifeGet();
    void AnimationScaleFromZero(const std::function<void()>& callback);
    void ResetState();
    float Portions() const { return _counSolution; }

    void Awake() override;
    void OnPointerDown() override;

    engine::Transform* _rootAnim = nullptr;
    engine::Collider* _collider = nullptr;
    engine::Animator* _anim = nullptr;
    AudioSourceComponent* _audioSource = nullptr;
    float _speedAnimationScale = 0.3f;

private:
    bool _processAnimation = false;
    float _counSolution = 0.0f;
};
