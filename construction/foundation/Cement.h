#pragma once

#include "construction/foundation/PouringProp.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

// The cement bag. The first press brings it in front of the trough; holding it then
// shakes cement in. Released, it stops where it is, and the next hold goes on from there.
class Cement : public PouringProp {
public:
    Cement() : PouringProp(SoundEvents::CEMENT_FLOATING) {}

    // For the finger guide: in front of the trough and ready to pour while held (then Full
    // means empty).
    bool ReadyToPour() const { return isFlyArriveEnd; }

    void Start() override;
    void Update() override;
    void OnPointerDown() override;

    // The bag's state machine: triggers "Start", "Play", "Stop" and "Idle".
    engine::Animator* anim = nullptr;
    // The bag itself, which shakes while pouring and flies off when done.
    engine::Transform* p0 = nullptr;
    // Phase of the shake.
    float t = 0.0f;
    // The cement dust.
    engine::ParticleEmitter* puffFX = nullptr;
    bool isFlyArriveEnd = false;
    // The bag's contents, lowered as it empties.
    engine::Transform* cementCap = nullptr;

private:
    void StartPouring();
    void Pour(float deltaTime);
    void SetTrigger(const char* name);
    void StopPouring() override;
    void Depart() override;
};
