#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

class BF_MowingManager;

// The mowing tool over a continuous grass surface. Each frame it looks down for the
// surface beneath it; over one, it erases the surface's markers within
// distanceToFillMarkers of its emitter while that emitter runs. A tool that stands still
// stops emitting (its newest particles are still under it) and erases nothing until it
// moves on.
class BF_MowingTool : public engine::Component {
public:
    void Start() override;
    void Update() override;

    float distanceToFillMarkers = 0.9f;
    BF_MowingManager* mM = nullptr;
    int numParticlesAlive = 0;
    // This frame's distance to the nearest marker left.
    float closestMarker = 10000.0f;

private:
    void FindSurface();
    bool StandingStill(const glm::vec3& emitterAt) const;
    void EraseMarkersAround(const glm::vec3& emitterAt);

    engine::ParticleEmitter* pS = nullptr;
    glm::vec3 _lastPosition{0.0f};
};
