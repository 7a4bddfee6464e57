/*
 * Mows by distance, frame by frame. Update looks for the surface below, judges from the live
 * particles whether the tool is standing still, and only then erases markers around the emitter.
 * Without a surface or without live particles nothing is erased in that frame.
 */
#include "garden/BF_MowingTool.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "garden/BF_MowingManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/physics/Collider.h"

namespace {

// Starting one unit above the tool lets the ray still meet a surface the tool touches or has sunk
// slightly into; it reaches 19 units below the tool.
constexpr float kLookDownFrom = 1.0f;
constexpr float kLookDownLength = 20.0f;
// A particle this close to the emitter after this long has not been left behind.
constexpr float kStillDistance = 0.01f;
constexpr float kStillAge = 0.01f;

}  // namespace

void BF_MowingTool::Start() {
    pS = GetComponent<engine::ParticleEmitter>();
    _lastPosition = GetTransform().Position();
}

void BF_MowingTool::Update() {
    const glm::vec3 position = GetTransform().Position();
    const bool moved = position != _lastPosition;
    // Stored before the early returns, so that movement is measured against the previous frame
    // whichever way this one ends.
    _lastPosition = position;
    FindSurface();
    if (pS == nullptr) return;
    if (mM == nullptr) {
        pS->Stop();
        return;
    }
    numParticlesAlive = pS->ParticleCount();
    if (numParticlesAlive == 0) {
        // Once the last particle of a stopped emitter has gone, moving on starts it again:
        // otherwise a pause longer than a particle's life would end the mowing for good.
        if (moved) pS->Play();
        return;
    }
    const glm::vec3 emitterAt = pS->GetTransform().Position();
    if (StandingStill(emitterAt)) {
        if (pS->IsEmitting()) pS->Stop();
        return;
    }
    if (!pS->IsEmitting()) pS->Play();
    EraseMarkersAround(emitterAt);
}

void BF_MowingTool::FindSurface() {
    engine::RaycastHit hit;
    const engine::Ray down{GetTransform().Position() + glm::vec3(0.0f, kLookDownFrom, 0.0f),
                           {0.0f, -1.0f, 0.0f}};
    if (!GetEngine().Physics().Raycast(down, kLookDownLength, hit,
                                       engine::Layers::MaskOf(engine::Layers::kDefault))) {
        // A miss keeps the surface found earlier, whereas a hit replaces it, with null when the
        // object hit has no manager.
        return;
    }
    mM = hit.collider->GetGameObject().GetComponent<BF_MowingManager>();
}

bool BF_MowingTool::StandingStill(const glm::vec3& emitterAt) const {
    const bool inWorld = pS->Main().simulationSpace == engine::ParticleSpace::World;
    // A particle just emitted is at the emitter even when the tool moves, so only older ones
    // count. With a start lifetime of 1, a particle with 0.98 remaining is old enough and one with
    // 0.995 is not.
    const float youngest = pS->Main().startLifetime - kStillAge;
    for (const engine::Particle& particle : pS->Particles()) {
        // Outside world space a particle's position is taken as relative to the emitter already,
        // so its length is the distance.
        const float away = glm::length(inWorld ? particle.position - emitterAt : particle.position);
        if (away < kStillDistance && particle.remainingLifetime < youngest) return true;
    }
    return false;
}

// Only horizontal distance counts, so the emitter's height above the lawn does not matter. The
// minimum also covers the markers erased in this pass, and stays at 1000 when there are none.
void BF_MowingTool::EraseMarkersAround(const glm::vec3& emitterAt) {
    closestMarker = 1000.0f;
    std::vector<glm::vec3>& markers = mM->markersPos;
    const auto mowed = [&](const glm::vec3& marker) {
        const float distance =
            glm::length(glm::vec2(marker.x - emitterAt.x, marker.z - emitterAt.z));
        closestMarker = std::min(closestMarker, distance);
        return distance < distanceToFillMarkers;
    };
    markers.erase(std::remove_if(markers.begin(), markers.end(), mowed), markers.end());
}
