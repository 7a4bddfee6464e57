/*
 * Holds the GLSL text of four programs: lit surfaces, the shadow map's depth, the sky and
 * particles. The texts carry no version line, so they compile only behind a preamble. Surface
 * variants come from preprocessor defines, of which only WATER, MORTAR and UNLIT switch code here.
 * Vertex outputs and fragment inputs must agree in name and type within each pair, and the
 * attribute locations are a contract with the code that sets up the vertex arrays.
 */
#include "platform/render/ShaderSources.h"

namespace render::glsl {

// Each instance brings its model matrix as four columns. Water and mortar move only vertices above
// y 0 in the mesh's own space, so the base stays put; u_high replaces that local height before the
// waves are added. With u_boiling at 1, water shifts by at most 0.05 (two sines times 0.025) and
// mortar by 0.03. The light position is divided by w and mapped from -1..1 to 0..1 to serve as
// shadow map coordinates. Normals must not be zero, since they are normalized.
const std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec4 i_color;

uniform mat4 u_viewProjection;
// Water: "Boiling", "Time", "High"; mortar: "_BoilingCement", "TimeCement".
uniform float u_boiling;
uniform float u_time;
uniform float u_high;
uniform float u_hasHigh;
uniform mat4 u_lightViewProjection;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
// Where the point lies in the sun's map, nudged along its normal against self-shadowing.
out vec3 v_light;

void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec3 position = a_position;
#if defined(WATER)
    if (position.y > 0.0) {
        if (u_hasHigh > 0.5) position.y = u_high;
        position.y += u_boiling * 0.025 *
                      (sin(u_time * 6.0 + position.x * 9.0) + sin(u_time * 7.3 + position.z * 11.0));
    }
#elif defined(MORTAR)
    if (position.y > 0.0) {
        position.y += u_boiling * 0.03 *
                      (sin(u_time * 4.0 + position.x * 7.0) * sin(u_time * 3.1 + position.z * 6.0));
    }
#endif
    vec4 world = model * vec4(position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(model) * a_normal;
    v_uv = a_uv;
    v_color = i_color * a_color;
    vec4 light = u_lightViewProjection * vec4(world.xyz + normalize(v_normal) * 0.03, 1.0);
    v_light = light.xyz / light.w * 0.5 + 0.5;
    gl_Position = u_viewProjection * world;
}
)";

// Colours are squared, lit, then square-rooted, so an unlit 0.5 becomes 0.25 and returns to 0.5;
// alpha passes through unchanged. Back faces flip their normal, which lights both sides. Points
// outside the shadow map count as sunlit, and surfaces turned away from the sun skip its lookups.
// Ambient light blends by normal.y: 1 takes the sky's, -1 the ground's, 0 half of each. Fog is
// squared to start gently: for a range of 10 to 30, distance 20 gives 0.5 and so a quarter fog.
// The two ends of the range must differ. u_clipHigh is a world height, unlike u_high.
const std::string_view kSurfaceFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_light;

uniform sampler2D u_mainTexture;
uniform sampler2DShadow u_shadowMap;
uniform vec3 u_sunDirection;  // towards the sun
uniform vec3 u_sunColor;
uniform vec3 u_skyAmbient;
uniform vec3 u_groundAmbient;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;  // where fog starts and where it is whole
uniform float u_clipHigh;
uniform float u_hasClipHigh;

out vec4 o_color;

// Gamma 2 instead of 2.2: a multiply and a square root instead of two powers per pixel.
vec3 ToLinear(vec3 c) { return c * c; }

// Four comparisons, each filtered by the hardware over 2 x 2 texels: soft edges for few taps.
float SunVisibility(vec3 coord) {
    if (coord.z >= 1.0 || any(lessThan(coord.xy, vec2(0.0))) ||
        any(greaterThan(coord.xy, vec2(1.0)))) {
        return 1.0;
    }
    vec2 texel = 0.75 / vec2(textureSize(u_shadowMap, 0));
    float depth = coord.z - 0.001;
    float sum = texture(u_shadowMap, vec3(coord.xy + vec2(-texel.x, -texel.y), depth));
    sum += texture(u_shadowMap, vec3(coord.xy + vec2(texel.x, -texel.y), depth));
    sum += texture(u_shadowMap, vec3(coord.xy + vec2(-texel.x, texel.y), depth));
    sum += texture(u_shadowMap, vec3(coord.xy + vec2(texel.x, texel.y), depth));
    return sum * 0.25;
}

void main() {
#if defined(WATER)
    if (u_hasClipHigh > 0.5 && v_world.y > u_clipHigh) discard;
#endif
    vec4 base = v_color * texture(u_mainTexture, v_uv);
    vec3 albedo = ToLinear(base.rgb);
#if defined(UNLIT)
    // Exactly its colours, without sun or fog: skies, markers and decals.
    vec3 lit = albedo;
#else
    vec3 normal = normalize(v_normal);
    if (!gl_FrontFacing) normal = -normal;
    float sun = max(dot(normal, u_sunDirection), 0.0);
    if (sun > 0.0) sun *= SunVisibility(v_light);
    vec3 ambient = mix(u_groundAmbient, u_skyAmbient, normal.y * 0.5 + 0.5);
    vec3 lit = albedo * (ambient + u_sunColor * sun);
#if defined(WATER)
    vec3 toEye = normalize(u_cameraPosition - v_world);
    vec3 halfway = normalize(toEye + u_sunDirection);
    lit += u_sunColor * pow(max(dot(normal, halfway), 0.0), 60.0) * 0.6;
#endif
#endif
#if !defined(UNLIT)
    float distance = length(v_world - u_cameraPosition);
    float fog = clamp((distance - u_fogRange.x) / (u_fogRange.y - u_fogRange.x), 0.0, 1.0);
    lit = mix(lit, u_fogColor, fog * fog);
#endif
    o_color = vec4(sqrt(lit), base.a);
}
)";

// Uses the same locations for position and model columns as the surface vertex stage, so both can
// read one vertex layout. It applies no water or mortar waves, so those shadows keep the
// undisturbed shape.
const std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
uniform mat4 u_viewProjection;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    gl_Position = u_viewProjection * (model * vec4(a_position, 1.0));
}
)";

// Writes no colour; the depth that rasterization produces is the whole result.
const std::string_view kShadowFragment = R"(
void main() {}
)";

// Needs no vertex attributes: vertex ids 0, 1 and 2 give corners (0,0), (2,0) and (0,2), which
// land at (-1,-1), (3,-1) and (-1,3) and cover the screen. Depth comes out as 1.0, the far plane,
// so a less-or-equal test lets the sky fill only pixels nothing nearer has taken.
const std::string_view kSkyVertex = R"(
out float v_height;
void main() {
    // One triangle over the whole screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_height = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The height runs from 0 at the bottom of the screen to 1 at the top, so the gradient follows the
// screen and not the camera's pitch.
const std::string_view kSkyFragment = R"(
in float v_height;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
out vec4 o_color;
void main() {
    float t = smoothstep(0.0, 1.0, clamp(v_height, 0.0, 1.0));
    o_color = vec4(mix(u_horizon, u_zenith, t), 1.0);
}
)";

// Corners run from -1 to 1, so the factor 0.5 makes i_centerSize.w the full width of the quad:
// size 2 reaches 1 to each side, provided the camera axes have unit length.
const std::string_view kParticleVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_centerSize;
layout(location = 2) in vec4 i_color;

uniform mat4 u_viewProjection;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;

out vec2 v_corner;
out vec4 v_color;

void main() {
    vec3 offset = (a_corner.x * u_cameraRight + a_corner.y * u_cameraUp) * i_centerSize.w * 0.5;
    v_corner = a_corner;
    v_color = i_color;
    gl_Position = u_viewProjection * vec4(i_centerSize.xyz + offset, 1.0);
}
)";

// The texture is sampled for round particles too, so only a white one leaves their colour as
// given. The disc is solid to radius 0.5 and gone at 1; at 0.75 half the alpha remains. Nearly
// transparent pixels are discarded and so write no depth either.
const std::string_view kParticleFragment = R"(
in vec2 v_corner;
in vec4 v_color;
uniform sampler2D u_mainTexture;
uniform float u_round;  // no texture: a soft disc
out vec4 o_color;
void main() {
    vec4 color = v_color * texture(u_mainTexture, v_corner * 0.5 + 0.5);
    if (u_round > 0.5) color.a *= 1.0 - smoothstep(0.5, 1.0, length(v_corner));
    if (color.a <= 0.002) discard;
    o_color = color;
}
)";

}  // namespace render::glsl
