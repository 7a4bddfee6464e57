/*
 * Paints short grass into the texture of the mowing surface around the tool. Each frame it checks
 * that the tool has a manager, that the emitter is emitting and that the surface has a texture,
 * then maps the tool's position through the surface's bounds to texels and recolours a disc there.
 * The texture itself remembers what is mowed.
 */
#include "garden/MowedTrail.h"

#include <algorithm>
#include <cmath>

#include "garden/BF_MowingManager.h"
#include "garden/BF_MowingTool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Texture.h"

namespace {

// Mowed texels keep a little of the long grass's grain.
constexpr float kKeepGrain = 0.25f;

}  // namespace

void MowedTrail::Start() {
    _tool = GetComponent<BF_MowingTool>();
}

void MowedTrail::Update() {
    if (_tool == nullptr || _tool->mM == nullptr) return;
    const auto* emitter = GetComponent<engine::ParticleEmitter>();
    if (emitter == nullptr || !emitter->IsEmitting()) return;
    const auto* renderer = _tool->mM->GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr || renderer->SharedMaterial() == nullptr) return;
    const auto texture = renderer->SharedMaterial()->MainTexture();
    if (texture == nullptr) return;

    // The surface's texture lies over its bounds, u along x and v along z.
    const engine::Bounds& bounds = _tool->mM->grassBounds;
    const glm::vec3 size = bounds.max - bounds.min;
    if (size.x <= 0.0f || size.z <= 0.0f) return;
    const glm::vec3 at = GetTransform().Position();
    const float texelsX = static_cast<float>(texture->Width()) / size.x;
    const float texelsZ = static_cast<float>(texture->Height()) / size.z;
    const float cx = (at.x - bounds.min.x) * texelsX;
    const float cz = (at.z - bounds.min.z) * texelsZ;
    // For a surface 4 units wide with 256 texels, a radius of 0.3 is 19.2 texels: a tool 1 unit in
    // from the edge (cx 64) covers x from 44 to 83. The clamps keep the square on the texture.
    const int x0 = std::max(0, static_cast<int>(cx - _radius * texelsX));
    const int x1 = std::min(texture->Width() - 1, static_cast<int>(cx + _radius * texelsX));
    const int z0 = std::max(0, static_cast<int>(cz - _radius * texelsZ));
    const int z1 = std::min(texture->Height() - 1, static_cast<int>(cz + _radius * texelsZ));
    bool changed = false;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // Measured back in world units, so the disc stays round where texels aren't square.
            const float dx = (static_cast<float>(x) - cx) / texelsX;
            const float dz = (static_cast<float>(z) - cz) / texelsZ;
            if (dx * dx + dz * dz > _radius * _radius) continue;
            const engine::Color old = texture->GetPixel(x, z);
            // With _mowed.g at 0.84 the limit is 0.63. A painted texel gets 0.63 plus 0.35 of its
            // old green, so 0.4 becomes 0.77 and is skipped from then on; otherwise each frame
            // would repaint it.
            if (old.g >= _mowed.g * (1.0f - kKeepGrain)) continue;  // mowed already
            texture->SetPixel(x, z, glm::mix(_mowed, old * 1.4f, kKeepGrain));
            changed = true;
        }
    }
    if (changed) texture->Apply();
}
