/*
 * Simulates a bounded pool of particles. Each Update ages and moves the live ones first, then runs
 * the emission cycle, which turns the frame's time into calls of Emit and so of Spawn. In this
 * order expired particles make room before new ones need it, and a particle emitted by the cycle
 * stays at its starting point until the next Update. When a single cycle ends, emission stops but
 * playing lasts until the pool is empty; Stop ends both at once.
 */
#include "platform/engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/render/RenderWorld.h"

namespace engine {
namespace {

const glm::vec3 kGravity(0.0f, -9.81f, 0.0f);
// Cycles shorter than this would loop without end within a frame.
constexpr float kShortestCycle = 0.001f;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

}  // namespace

void ParticleEmitter::Awake() {
    // An own generator, drawn from the engine's, so that effects do not shift the random
    // numbers that game code sees.
    _random.Seed(static_cast<std::uint64_t>(
        GetEngine().GetRandom().Range(0, std::numeric_limits<int>::max())));
    _particles.reserve(static_cast<std::size_t>(std::max(_main.maxParticles, 0)));
}

void ParticleEmitter::OnEnable() {
    _world = &RenderWorld::Of(GetEngine());
    _world->_emitters.Add(*this, _slot);
    if (_main.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    _world->_emitters.Remove(_slot);
    _world = nullptr;
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    if (_playing) return;
    _playing = true;
    _emitting = true;
    _cycleTime = 0.0f;
    // Lets a burst at time 0 fire, which the open start of the interval in FireBursts would
    // otherwise leave out.
    _cycleFresh = true;
    _rateCredit = 0.0f;
}

void ParticleEmitter::Stop() {
    _playing = false;
    _emitting = false;
}

void ParticleEmitter::Clear() {
    _particles.clear();
}

void ParticleEmitter::Emit(int count) {
    const auto capacity = static_cast<std::size_t>(std::max(_main.maxParticles, 0));
    // The limit may have been raised since Awake; lowering it removes no live particles, it only
    // holds back new ones.
    if (_particles.capacity() < capacity) _particles.reserve(capacity);
    for (int i = 0; i < count && _particles.size() < capacity; ++i)
        _particles.push_back(Spawn());
}

void ParticleEmitter::Update() {
    const float deltaTime = GetEngine().GetTime().DeltaTime();
    AgeAndMove(deltaTime);
    if (_emitting) RunCycle(deltaTime);
    if (_playing && !_emitting && _particles.empty()) _playing = false;
}

void ParticleEmitter::AgeAndMove(float deltaTime) {
    glm::vec3 gravity = kGravity * _main.gravityModifier;
    // Local particles are stored in the emitter's axes, so the world's down is turned into those
    // axes to keep them falling downwards.
    if (_main.simulationSpace == ParticleSpace::Local)
        gravity = glm::inverse(GetTransform().Rotation()) * gravity;
    // Survivors are copied down over expired particles, in order and without allocating: if the
    // second of four expires, the first, third and fourth remain.
    std::size_t kept = 0;
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= deltaTime;
        if (particle.remainingLifetime <= 0.0f) continue;
        particle.velocity += gravity * deltaTime;
        particle.position += particle.velocity * deltaTime;
        _particles[kept++] = particle;
    }
    _particles.resize(kept);
}

void ParticleEmitter::RunCycle(float deltaTime) {
    const float duration = std::max(_main.duration, kShortestCycle);
    float remaining = std::max(deltaTime, 0.0f);
    while (true) {
        const float from = _cycleTime;
        // A frame that passes the cycle's end is split there: with a duration of 1, a cycle time
        // of 0.9 and 0.3 s to spend, steps of 0.1 and 0.2 leave the next cycle at 0.2.
        const float step = std::min(remaining, duration - from);
        _cycleTime = from + step;
        remaining -= step;
        _rateCredit += _emission.rateOverTime * step;
        FireBursts(from, _cycleTime);
        if (_cycleTime < duration) break;
        if (!_main.looping) {
            _emitting = false;
            break;
        }
        // The end of one cycle is the start of the next: its first bursts fire now.
        _cycleTime = 0.0f;
        _cycleFresh = true;
    }
    // Fractions carry over: 10 per second over 0.25 s gives 2.5, so 2 are emitted and 0.5 waits.
    // Whole particles that find the pool full are dropped, not owed.
    const float whole = std::floor(_rateCredit);
    _rateCredit -= whole;
    Emit(static_cast<int>(whole));
}

void ParticleEmitter::FireBursts(float from, float to) {
    for (const ParticleBurst& burst : _emission.bursts) {
        const bool reached = burst.time > from || (_cycleFresh && burst.time == from);
        if (reached && burst.time <= to) Emit(burst.count);
    }
    _cycleFresh = false;
}

Particle ParticleEmitter::Spawn() {
    glm::vec3 position(0.0f);
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    if (_shape.kind == ParticleShapeKind::Cone) {
        // Uniform over the disc; the lean grows from none at the centre to `angle` at the rim.
        const float reach = std::sqrt(_random.Value());
        const float around = kTau * _random.Value();
        const float lean = glm::radians(_shape.angle) * reach;
        position = glm::vec3(std::cos(around), std::sin(around), 0.0f) * (reach * _shape.radius);
        direction = glm::vec3(std::sin(lean) * std::cos(around), std::sin(lean) * std::sin(around),
                              std::cos(lean));
    } else {
        // Uniform over the sphere's directions and through its volume.
        const float height = _random.Range(-1.0f, 1.0f);
        const float around = kTau * _random.Value();
        // The circle's radius at this height, which gives `direction` unit length: a height of 0.6
        // gives 0.8.
        const float ring = std::sqrt(std::max(0.0f, 1.0f - height * height));
        direction = glm::vec3(ring * std::cos(around), height, ring * std::sin(around));
        // Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 lands at
        // half the radius.
        position = direction * (_shape.radius * std::cbrt(_random.Value()));
    }
    Particle particle;
    particle.position = position;
    particle.velocity = direction * _main.startSpeed;
    // World particles take the emitter's pose once, here, so moving it later does not drag them
    // along.
    if (_main.simulationSpace == ParticleSpace::World) {
        particle.position = GetTransform().TransformPoint(position);
        particle.velocity = GetTransform().TransformDirection(particle.velocity);
    }
    particle.remainingLifetime = _main.startLifetime;
    particle.startLifetime = _main.startLifetime;
    particle.size = _main.startSize;
    particle.color = _main.startColor;
    return particle;
}

}  // namespace engine
