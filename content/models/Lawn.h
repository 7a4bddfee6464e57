#pragma once

#include <glm/vec2.hpp>

#include "content/models/ModelKit.h"
#include "platform/engine/GameObject.h"

namespace content::models {

// The top of a lawn above the site's dirt: short grass lies here, long grass stands on it.
inline constexpr float kLawnHeight = 0.045f;

// Draws on `object` one tuft of long grass, about 0.3 tall, standing on its origin: a few
// blades, dark at the root and sunlit at the tips. Every tuft shares one mesh and one
// material, so a lawn of thousands draws instanced.
void GrassTuft(engine::GameObject& object);

// Lays into `parts` a bed of short, mowed grass of `size` (x, z) centred on `at`, its top at
// kLawnHeight over a dirt edge; its stripes follow x from the model's origin, so beds laid
// side by side stripe as one lawn.
void ShortGrass(StaticParts& parts, const Materials& m, glm::vec2 size,
                glm::vec2 at = glm::vec2(0.0f));

// A bed of short, mowed grass of `size` (x, z), its top at kLawnHeight: what a lawn looks
// like under its long grass, and once it is mowed.
engine::GameObject& LawnBed(engine::GameObject& parent, glm::vec2 size);

// A continuous surface of long grass of `size` (x, z), its top just above kLawnHeight,
// drawn with a texture of its own ("_MainTex", 64 pixels a metre) that mowing paints
// shorter; its mesh collider reports where a ray lands on it, with texture coordinates.
engine::GameObject& LongGrassSurface(engine::GameObject& parent, glm::vec2 size);

}  // namespace content::models
