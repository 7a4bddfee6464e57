/*
 * Turns a lawn's surface into a list of marker points. CreateMowingMarker has ReadSurface cache
 * the bounds and the mask, then lets SampleGrass test each grid point with a ray. totalMarker
 * keeps the starting count while markersPos shrinks as grass is mown, so the two together give the
 * share left.
 */
#include "garden/BF_MowingManager.h"

#include "garden/RoundHalfEven.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Layers.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Texture.h"

namespace {

// The grid's rays start this high and reach this far down.
constexpr float kRayHeight = 5.0f;
// Heights are in world space: a ray starts at y = 5 and ends at y = -45, so a surface outside that
// span gets no markers.
constexpr float kRayLength = 50.0f;
// A mask pixel or vertex colour at least this bright marks grass.
constexpr float kGrassThreshold = 0.2f;

}  // namespace

void BF_MowingManager::Start() {
    CreateMowingMarker(false, precisionValue);
}

void BF_MowingManager::ReadSurface() {
    grassGO = &GetGameObject();
    const auto* renderer = GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) return;
    if (const auto& material = renderer->SharedMaterial()) {
        // Every engine texture is readable; the copy keeps the mask as it was at start.
        if (const auto mask = material->GetTexture("_NoGrassTex")) {
            noGrassTex = std::make_shared<engine::Texture>(*mask);
            noGrassCoordOffset = material->GetVector("_MainTex_ST");
        }
        useVP = material->GetFloat("_UseVP");
    }
    grassBounds = renderer->WorldBounds();
}

// A repeated call starts over, replacing the markers and the total. A precision of 10 casts 100
// rays; zero or less casts none and leaves a total of 0.
void BF_MowingManager::CreateMowingMarker(bool isDebugShown, int precision) {
    markersPos.clear();
    ReadSurface();
    const glm::vec3& min = grassBounds.min;
    const glm::vec3& max = grassBounds.max;
    const float p = static_cast<float>(precision);
    for (int i = 0; i < precision; ++i) {
        for (int j = 0; j < precision; ++j) {
            // From the maximum corner, never reaching the minimum edge.
            const float x = max.x + (min.x - max.x) * (static_cast<float>(j) / p);
            // With z bounds from 0 to 10 and a precision of 10, the rows lie at 10, 9 and so on
            // down to 1.
            const float z = max.z + (min.z - max.z) * (static_cast<float>(i) / p);
            if (isDebugShown) debugShown = true;
            glm::vec3 at;
            if (SampleGrass(x, z, at)) markersPos.push_back(at);
        }
    }
    totalMarker = static_cast<int>(markersPos.size());
}

bool BF_MowingManager::SampleGrass(float x, float z, glm::vec3& at) const {
    engine::RaycastHit hit;
    const engine::Ray down{{x, kRayHeight, z}, {0.0f, -1.0f, 0.0f}};
    if (!GetEngine().Physics().Raycast(down, kRayLength, hit,
                                       engine::Layers::MaskOf(engine::Layers::kDefault))) {
        return false;
    }
    // Where the ray meets another object's collider instead, the point gets no marker.
    if (&hit.collider->GetGameObject() != &GetGameObject()) return false;
    at = hit.point;
    // Zero selects the mask texture; any other value selects the vertex colours.
    if (useVP == 0.0f) {
        if (noGrassTex == nullptr) return true;
        // The mask's own size, so a mask of any size is read where the surface maps it.
        const float u = hit.textureCoord.x + noGrassCoordOffset.z;
        // The offset is added before the tiling scales the sum: a tiling of 2, a height of 128, a
        // coordinate of 0.125 and an offset of 0.125 give row 2 * 128 * 0.25 = 64.
        const float v = hit.textureCoord.y + noGrassCoordOffset.w;
        const auto column = static_cast<int>(
            RoundHalfEven(noGrassCoordOffset.x * static_cast<float>(noGrassTex->Width()) * u));
        const auto row = static_cast<int>(
            RoundHalfEven(noGrassCoordOffset.y * static_cast<float>(noGrassTex->Height()) * v));
        return noGrassTex->GetPixel(column, row).r >= kGrassThreshold;
    }
    const auto* renderer = GetComponent<engine::MeshRenderer>();
    const engine::Mesh* mesh = renderer != nullptr ? renderer->SharedMesh().get() : nullptr;
    // A mesh without vertex colours has nothing to exclude, so the whole surface counts as grass.
    if (mesh == nullptr || mesh->Colors().empty()) return true;
    const auto triangle = static_cast<std::size_t>(hit.triangleIndex);
    // Each triangle takes three entries in the index list, so triangle 4 starts at entry 12. The
    // first corner's green alone decides for the whole triangle.
    if (hit.triangleIndex < 0 || 3 * triangle >= mesh->Triangles().size()) return false;
    const std::uint32_t vertex = mesh->Triangles()[3 * triangle];
    if (vertex >= mesh->Colors().size()) return false;
    return mesh->Colors()[vertex].g >= kGrassThreshold;
}
