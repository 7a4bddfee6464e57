/*
 * Drives a grass demo: each frame it moves the characters by the held keys, then writes the
 * component's settings into the grass materials. Start gathers the renderers under m_Grass once,
 * and Update works from that list, so grass added to m_Grass later gets no settings until Start
 * runs again.
 */
#include "garden/GPUGrassDemo.h"

#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"

namespace InteractiveGrass {

void GPUGrassDemo::Start() {
    _grassRenderers.clear();
    for (engine::GameObject* grass : m_Grass) {
        if (grass == nullptr) continue;
        for (engine::MeshRenderer* renderer :
             grass->GetComponentsInChildren<engine::MeshRenderer>())
            _grassRenderers.push_back(renderer);
    }
}

void GPUGrassDemo::Update() {
    WalkCharacters(GetEngine().GetTime().DeltaTime());
    SetGrassValues();
}

void GPUGrassDemo::WalkCharacters(float deltaTime) {
    const engine::Input& input = GetEngine().GetInput();
    // The first held key wins; with none held a character keeps the way the one before went.
    glm::vec3 direction(0.0f);
    // Keys are tested left, right, backward, forward, so left and forward together walk left only,
    // never diagonally. Each character moves along its own axes, and while no key is held
    // direction stays zero and nobody moves. A frame of 0.02 seconds covers 0.08 units.
    for (engine::Transform* character : m_Character) {
        if (character == nullptr) continue;
        if (input.KeyHeld(m_KeyLeft)) {
            direction = -character->Right();
        } else if (input.KeyHeld(m_KeyRight)) {
            direction = character->Right();
        } else if (input.KeyHeld(m_KeyBackward)) {
            direction = -character->Forward();
        } else if (input.KeyHeld(m_KeyForward)) {
            direction = character->Forward();
        }
        character->Translate(direction * kWalkSpeed * deltaTime);
    }
}

void GPUGrassDemo::SetGrassValues() {
    for (engine::MeshRenderer* renderer : _grassRenderers) {
        // The shared material is written, so renderers that use the same one just set equal values
        // again. Writing every frame lets a changed field show on the next one.
        engine::Material* material = renderer->SharedMaterial().get();
        if (material == nullptr) continue;
        material->SetFloat("_Tessellation", m_Tessellation);
        material->SetFloat("_TessellationMinDist", m_TessellationMinDistance);
        material->SetFloat("_TessellationMaxDist", m_TessellationMaxDistance);
        material->SetFloat("_WindStrength", m_WindStrength);
        material->SetFloat("_ForceRange", m_ForceRange);
        material->SetFloat("_ForceIntensity", m_ForceIntensity);
        material->SetKeyword("ENABLE_DIST_LOD", m_DistanceLod);
        material->SetKeyword("ENABLE_TRAIL", m_EnableTrail);
    }
}

}  // namespace InteractiveGrass
