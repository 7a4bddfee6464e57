#pragma once

#include "construction/foundation/PouringProp.h"
#include "platform/engine/Curve.h"

namespace engine {
class MeshRenderer;
class ParticleEmitter;
}  // namespace engine

// The water bucket. The first press brings it in front of the trough; holding it then
// tips it over, pouring water until it reaches 82 degrees. Released, it tips back; pressed
// again, it first catches up with the tilt it had reached before any more water flows.
class Bucket : public PouringProp {
public:
    Bucket() : PouringProp(SoundEvents::WATER_FLOATING) {}

    // For the finger guide: in front of the trough and ready to pour while held.
    bool ReadyToPour() const { return isActive; }

    void Start() override;
    void Update() override;
    void OnPointerDown() override;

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
    // Tilt fraction, 0..1.
    float blend = 0.0f;

private:
    void Pour(float deltaTime);
    void PoseWater();
    void OnLetGo() override;
    void StopPouring() override;
    void Depart() override;
};
