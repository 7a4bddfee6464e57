#pragma once

#include <array>
#include <string>
#include <string_view>

namespace render::glsl {

// The lines every stage begins with. Desktop OpenGL 3.3 is what this build draws with; OpenGL
// ES 3.0 is what phones draw with, where a fragment shader's floats and shadow samplers have
// no default precision. The sources below keep to what both dialects have.
inline constexpr std::string_view kDesktopPreamble = "#version 330 core\n";
inline constexpr std::string_view kEmbeddedPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

// A program's two stages and the lines that go between the preamble and each stage.
struct ProgramSources {
    std::string_view vertex;
    std::string_view fragment;
    std::string defines;
};

// Meshes, instanced: one program per engine shader, chosen by a define, in the order of the
// renderer's kinds of surface.
extern const std::string_view kSurfaceVertex;
extern const std::string_view kSurfaceFragment;
inline constexpr std::array<std::string_view, 5> kSurfaceDefines = {
    "#define STANDARD\n", "#define GHOST\n", "#define WATER\n", "#define MORTAR\n",
    "#define UNLIT\n"};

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
