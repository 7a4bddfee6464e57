#pragma once

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "core/phases/BuildPhase.h"
#include "ui/progress/IPointProgressBar.h"

namespace engine {
class ParticleEmitter;
}

class AudioSourceComponent;
class Trough2;

// The drill mixer. Hidden until its phase starts, it flies in once water and cement are
// both in the trough; then holding the finger anywhere on the screen (or the key A) mixes
// the mortar, three seconds of holding in all.
class Mixer : public BuildPhase, public IPointProgressBar {
public:
    engine::Transform* PointProgressBar() const override { return _pointProgressBar; }

    void Init(const PhaseCallback& onCompleteCallback) override;
    // Ends the phase with the thumbs-up popup; for binding to an animation event.
    void SolutionComplete();
    bool Complete() const { return progress >= 1.0f; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool isPlay = false;
    // The mixer body, which flies in and out.
    engine::Transform* p0 = nullptr;
    // The whisk, which spins while mixing.
    engine::Transform* p1 = nullptr;
    float progress = 0.0f;
    Trough2* trough2 = nullptr;
    bool isFlyArrive = false;
    bool isCompleate = false;
    bool isFlyDeparture = false;
    bool isEnable = false;
    engine::ParticleEmitter* particles_FX = nullptr;
    // Clock of the mixing shader.
    float time_Cement = 0.0f;
    AudioSourceComponent* _audiosSource = nullptr;
    engine::Transform* _pointProgressBar = nullptr;
    bool _waterFull = false;
    bool _cementFull = false;

private:
    void OnWaterFull();
    void OnCementFull();
    void AnnounceWhenBothIn();
    engine::Routine Arrive();
    void Mix(float deltaTime);
    void Depart();
    void Splash();

    MyUtilites::Subscriptions<2> _subscriptions{
        MyUtilites::On<&Mixer::OnWaterFull>(this, EventNames::WATER_FULL),
        MyUtilites::On<&Mixer::OnCementFull>(this, EventNames::CEMENT_FULL),
    };
};
