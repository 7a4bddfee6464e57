#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Random.h"
#include "platform/engine/particles/Particle.h"
#include "platform/engine/particles/ParticleSettings.h"

namespace engine {

class Material;
class RenderWorld;

// A particle effect as the game sees it: an emitter that plays cycles of emission (a steady
// rate and bursts), and the live particles it has emitted, which fly, fall and expire. The
// particles live in a pool of Main().maxParticles made when the emitter wakes, so a playing
// effect allocates nothing from frame to frame.
//
// Each frame (its Update), with the frame's game time: live particles age, those out of
// lifetime are removed (the others keep their order) and the rest move under gravity; then,
// while emitting, the cycle advances, firing the bursts it reaches and the rate's share of the
// time, and new particles start from the shape at the emitter's current pose. A looping
// cycle starts over at its end; a single one stops emitting, and the emitter stops playing
// once its last particle has expired.
//
// While enabled on an active object the emitter is listed by the render world. Enabling it
// plays it when Main().playOnEnable is set; disabling it stops it and clears its particles.
class ParticleEmitter final : public Component {
public:
    ParticleMain& Main() { return _main; }
    const ParticleMain& Main() const { return _main; }
    ParticleEmission& Emission() { return _emission; }
    const ParticleEmission& Emission() const { return _emission; }
    ParticleShape& Shape() { return _shape; }
    const ParticleShape& Shape() const { return _shape; }

    // What the particles are drawn with.
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // Starts emitting from the start of a cycle; nothing while already playing.
    void Play();
    // Emission stops; the live particles fly on until their lifetime runs out.
    void Stop();
    // The live particles vanish; emission, if any, goes on.
    void Clear();
    // Emits `count` particles at once (as far as the pool allows), playing or not.
    void Emit(int count);

    // From Play until Stop, or until a single cycle has ended and its particles have expired.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Emitting, or particles are still alive.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    // Seconds into the current cycle.
    float CycleTime() const { return _cycleTime; }

    std::span<const Particle> Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AgeAndMove(float deltaTime);
    void RunCycle(float deltaTime);
    // The bursts at cycle times in (from, to], and at `from` too when the cycle starts there.
    void FireBursts(float from, float to);
    Particle Spawn();

    ParticleMain _main;
    ParticleEmission _emission;
    ParticleShape _shape;
    std::shared_ptr<Material> _material;

    std::vector<Particle> _particles;
    Random _random;
    bool _playing = false;
    bool _emitting = false;
    float _cycleTime = 0.0f;
    bool _cycleFresh = false;       // no burst of the current cycle has been tested yet
    float _rateCredit = 0.0f;       // particles owed to the rate, less those already emitted
    RenderWorld* _world = nullptr;  // while listed
    int _slot = -1;
};

}  // namespace engine
