#pragma once

#include <string_view>

namespace render::glsl {

// The sources after the "#version 330 core" line. They keep to what GLSL ES 3.00 also has,
// so they port to phones with a precision line added.

// Meshes, instanced: one program per engine shader, chosen by a define (STANDARD, GHOST,
// WATER, MORTAR, UNLIT).
extern const std::string_view kSurfaceVertex;
extern const std::string_view kSurfaceFragment;

// The casters' depth for the sun's shadow map, instanced like the surfaces.
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;

// The sky's gradient over the whole screen, drawn before everything else.
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;

// Camera-facing particle quads, instanced.
extern const std::string_view kParticleVertex;
extern const std::string_view kParticleFragment;

}  // namespace render::glsl
