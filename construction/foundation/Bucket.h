#pragma once

#include "audio/SoundEvents.h"
#include "core/phases/BuildPhase.h"
#include "platform/engine/Curve.h"
#include "ui/progress/IPointProgressBar.h"

namespace engine {
class MeshRenderer;
class ParticleEmitter;
}  // namespace engine

class AudioSourceComponent;
class BaseTutor;
class Floating;
class Trough2;

// The water bucket. The first press brings it in front of the trough; holding it then
// tips it over, pouring water until it reaches 82 degrees. Released, it tips back; pressed
// again, it first catches up with the tilt it had reached before any more water flows.
class Bucket : public BuildPhase, public IPointProgressBar {
public:
    engine::Transform* PointProgressBar() const override { return _pointProgressBar; }

    // For the finger guide: pressed once (it is on its way), in front of the trough and ready
    // to pour while held, full.
    bool Called() const { return isFlyArrive; }
    bool ReadyToPour() const { return isActive; }
    bool Full() const { return isCompleate; }

    void Start() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    Trough2* trough2 = nullptr;
    // Current tilt, and the highest tilt reached at the last release, in degrees.
    float angl = 0.0f;
    float anglOld = 0.0f;
    // The pivot that tilts.
    engine::Transform* p1 = nullptr;
    // The pouring water.
    engine::ParticleEmitter* steamFX = nullptr;
    // The water surface inside the bucket; its parent is turned against the tilt so that
    // the surface stays level.
    engine::Transform* level = nullptr;
    engine::MeshRenderer* innerBucket = nullptr;
    // Height of the water surface by tilt fraction.
    engine::Curve emmiterHigh;
    bool isPlay = false;
    bool isCompleate = false;
    bool isActive = false;
    bool isFlyArrive = false;
    bool isFlyDepartue = false;
    bool _didStartProgress = false;
    // Tilt fraction, 0..1.
    float blend = 0.0f;
    // Moved in front of the trough on arrival.
    engine::Transform* rootAnim = nullptr;
    Floating* floating = nullptr;
    float floatingIntensity = 0.0f;
    float progress = 0.0f;
    // Seconds of pouring from upright to full tilt.
    float duration = 1.0f;
    // The hint beside it, found among its children.
    BaseTutor* _tutor = nullptr;
    SoundEvents _typeSound = SoundEvents::WATER_FLOATING;
    AudioSourceComponent* _audioSource = nullptr;
    engine::Transform* _pointProgressBar = nullptr;

private:
    bool OwnsTrough() const;
    void Pour(float deltaTime);
    void Depart();
    void PoseWater();
};
