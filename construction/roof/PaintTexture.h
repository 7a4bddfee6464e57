#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "platform/engine/render/Color.h"
#include "platform/engine/render/Texture.h"

// A texture to paint on: 8-bit RGBA, no mip levels (a stroke must not rebuild them), clamped
// at the edges, trilinear filtering, filled with `fill`.
std::shared_ptr<engine::Texture> MakePaintTexture(glm::ivec2 size, const engine::Color& fill);

// Paints a disc of `radius` pixels centred on texture coordinate `uv`: the pixels of the
// half-open square around the centre that lie strictly inside the radius. Pixels beyond the
// edge land on it, as the texture clamps. The caller applies the texture.
void PaintDisc(engine::Texture& texture, glm::vec2 uv, int radius, const engine::Color& color);
