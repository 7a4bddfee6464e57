#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/physics/Bounds.h"

namespace engine {
class Texture;
}  // namespace engine

// Measures a lawn drawn as one continuous grass surface: when the surface starts, a square
// grid of sample points is laid over its bounds and those that land on grass (by the
// material's no-grass mask, or by the mesh's vertex colours) are kept as markers. The
// mowing tool erases the markers it passes over; what is left measures the grass left.
class BF_MowingManager : public engine::Component {
public:
    void CreateMowingMarker(bool isDebugShown, int precision);
    void ClearMarkers() { markersPos.clear(); }
    void changeDebugState(bool isShown) { debugShown = isShown; }

    void Start() override;

    int precisionValue = 10;
    float marginError = 0.2f;
    engine::GameObject* grassGO = nullptr;
    std::shared_ptr<engine::Texture> noGrassTex;
    glm::vec4 noGrassCoordOffset{0.0f};
    float useVP = 0.0f;
    engine::Bounds grassBounds;
    std::vector<glm::vec3> markersPos;
    int totalMarker = 0;
    bool debugShown = false;

private:
    void ReadSurface();
    // Whether the ray from above (x, z) lands on this surface's grass; where it lands.
    bool SampleGrass(float x, float z, glm::vec3& at) const;
};
