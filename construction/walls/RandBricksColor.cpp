/*
 * Draws one random factor per brick and writes the tinted colour into that renderer's own property
 * block, leaving the shared material untouched.
 */
#include "construction/walls/RandBricksColor.h"

#include <glm/common.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"

void RandBricksColor::Start() {
    engine::Engine& game = GetEngine();
    for (engine::MeshRenderer* renderer : game.FindObjectsOfType<engine::MeshRenderer>(true)) {
        const engine::GameObject& object = renderer->GetGameObject();
        if (object.Tag() != "Brick" || object.Name() != "Brick") continue;
        const float rand = game.GetRandom().Range(-_spread, _spread);
        engine::ShaderValues& block = renderer->PropertyBlock();
        // The brick's own colour comes first, then the material's, then white.
        const engine::Color color = block.Has("_Color") ? block.GetColor("_Color")
                                    : renderer->SharedMaterial() != nullptr
                                        ? renderer->SharedMaterial()->GetColor("_Color")
                                        : engine::Color(1.0f);
        // One factor for all three channels keeps the hue: at 0.04, 0.5 becomes 0.52 and 0.98
        // stops at 1. Alpha is kept.
        block.SetColor("_Color",
                       {glm::clamp(glm::vec3(color) * (1.0f + rand), 0.0f, 1.0f), color.a});
    }
}
