#pragma once

#include "audio/SoundEvents.h"
#include "core/phases/BuildPhase.h"
#include "ui/progress/IPointProgressBar.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

class AudioSourceComponent;
class BaseTutor;
class Floating;
class Trough2;

// The cement bag. The first press brings it in front of the trough; holding it then
// shakes cement in. Released, it stops where it is, and the next hold goes on from there.
class Cement : public BuildPhase, public IPointProgressBar {
public:
    engine::Transform* PointProgressBar() const override { return _pointProgressBar; }

    // For the finger guide: pressed once (it is on its way), in front of the trough and ready
    // to pour while held, empty.
    bool Called() const { return isFlyArrive; }
    bool ReadyToPour() const { return isFlyArriveEnd; }
    bool Full() const { return isCompleate; }

    void Start() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    bool isPlay = false;
    // The bag's state machine: triggers "Start", "Play", "Stop" and "Idle".
    engine::Animator* anim = nullptr;
    // The bag itself, which shakes while pouring and flies off when done.
    engine::Transform* p0 = nullptr;
    // Phase of the shake.
    float t = 0.0f;
    // The cement dust.
    engine::ParticleEmitter* puffFX = nullptr;
    Trough2* trough2 = nullptr;
    // Moved in front of the trough on arrival.
    engine::Transform* rootAnim = nullptr;
    Floating* floating = nullptr;
    float floatingIntensity = 0.0f;
    bool isCompleate = false;
    bool isFlyArrive = false;
    bool isFlyArriveEnd = false;
    bool isActive = false;
    bool isFlyDepartue = false;
    bool _didStartProgress = false;
    // The bag's contents, lowered as it empties.
    engine::Transform* cementCap = nullptr;
    float progress = 0.0f;
    // Seconds of pouring from full to empty.
    float duration = 1.0f;
    // The hint beside it, found among its children.
    BaseTutor* _tutor = nullptr;
    SoundEvents _typeSound = SoundEvents::CEMENT_FLOATING;
    AudioSourceComponent* _audioSource = nullptr;
    engine::Transform* _pointProgressBar = nullptr;

private:
    bool OwnsTrough() const;
    void StartPouring();
    void Pour(float deltaTime);
    void SetTrigger(const char* name);
    void Depart();
};
