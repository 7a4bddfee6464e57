#pragma once

#include <vector>

#include "platform/engine/render/Color.h"

namespace engine {

// Where live particles are kept: in the emitter's own frame, so that they move with it, or
// in the world, so that they stay where they were emitted while it moves on.
enum class ParticleSpace { Local, World };

// How a particle starts and lives. Times are in seconds of game time; speeds in units per
// second; gravity in multiples of the standard 9.81 downwards.
struct ParticleMain {
    float duration = 5.0f;  // of one emission cycle
    bool looping = true;    // cycles follow each other until Stop
    bool playOnEnable = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor{1.0f};
    float gravityModifier = 0.0f;
    int maxParticles = 1000;  // the pool; emission beyond it is dropped
    ParticleSpace simulationSpace = ParticleSpace::Local;
};

// `count` particles at once when the cycle reaches `time`.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

struct ParticleEmission {
    float rateOverTime = 10.0f;  // particles per second, spread evenly over the cycle
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeKind {
    // From a disc of `radius` about the emitter's forward axis; particles from the rim lean
    // out by `angle` degrees, those from the centre go straight forward.
    Cone,
    // From anywhere inside a ball of `radius`, straight out from its centre.
    Sphere,
};

struct ParticleShape {
    ParticleShapeKind kind = ParticleShapeKind::Cone;
    float angle = 25.0f;
    float radius = 1.0f;
};

}  // namespace engine
