#include "platform/render/interface/InterfaceShader.h"

#include <string_view>

namespace render {
namespace {

constexpr std::string_view kVertexSource = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aOwn;
layout(location = 5) in vec2 aAtlas;
layout(location = 6) in float aFillEdge;
layout(location = 7) in float aTextShadow;
layout(location = 8) in float aTexelPixels;
layout(location = 9) in int aSprite;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vAtlas;
flat out vec2 vHalfSize;
flat out vec4 vColor;
flat out vec4 vOwn;
flat out vec3 vParams;
flat out int vSprite;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vLocal = aLocal;
    vAtlas = aAtlas;
    vHalfSize = aHalfSize;
    vColor = aColor;
    vOwn = aOwn;
    vParams = vec3(aFillEdge, aTextShadow, aTexelPixels);
    vSprite = aSprite;
}
)";

// Sprites are signed distances (negative inside) in screen pixels, or in units of half the
// shorter side for the pictures, layered front over back in premultiplied colour.
constexpr std::string_view kFragmentSource = R"(in vec2 vLocal;
in vec2 vAtlas;
flat in vec2 vHalfSize;
flat in vec4 vColor;
flat in vec4 vOwn;
flat in vec3 vParams;
flat in int vSprite;
uniform sampler2D uAtlas;
uniform float uPixel;
out vec4 fragColor;

const float kAtlasRange = 6.0;
float gUnit;  // screen pixels per picture unit

float cover(float d) { return clamp(0.5 - d / uPixel, 0.0, 1.0); }
float coverUnits(float d) { return cover(d * gUnit); }
vec4 over(vec4 back, vec3 rgb, float alpha) { return vec4(rgb * alpha, alpha) + back * (1.0 - alpha); }

float sdBox(vec2 p, vec2 b) {
    vec2 q = abs(p) - b;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
}
float sdRoundBox(vec2 p, vec2 b, float r) { return sdBox(p, b - r) - r; }
float sdSegment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    return length(pa - ba * clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0));
}
// Close to the true distance near the outline, which is all antialiasing needs.
float sdEllipse(vec2 p, vec2 r) { return (length(p / r) - 1.0) * min(r.x, r.y); }
float sdTriangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    vec2 q0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 q1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 q2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(q0, q0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(q1, q1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(q2, q2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}

vec4 rounded(vec2 p, vec2 b) {
    float s = min(b.x, b.y);
    float radius = 0.44 * s;
    // Offset plus blur stay within the quad's margin (a tenth of the shorter side, at most 30).
    float offset = min(0.08 * s, 12.0);
    float blur = min(0.12 * s, 18.0);
    float shadow = sdRoundBox(p - vec2(0.0, -offset), b, radius);
    vec4 c = over(vec4(0.0), vec3(0.0), 0.28 * (1.0 - smoothstep(-blur, blur, shadow)));
    return over(c, vec3(1.0), cover(sdRoundBox(p, b, radius)));
}

vec4 tick(vec2 u) {
    float d = min(sdSegment(u, vec2(-0.6, 0.02), vec2(-0.18, -0.4)),
                  sdSegment(u, vec2(-0.18, -0.4), vec2(0.62, 0.46)));
    vec4 c = over(vec4(0.0), vec3(1.0), coverUnits(d - 0.24));
    return over(c, vec3(0.22, 0.75, 0.3), coverUnits(d - 0.13));
}

vec4 closeCross(vec2 u) {
    float d = min(sdSegment(u, vec2(-0.55, -0.55), vec2(0.55, 0.55)),
                  sdSegment(u, vec2(-0.55, 0.55), vec2(0.55, -0.55)));
    return over(vec4(0.0), vec3(1.0), coverUnits(d - 0.14));
}

vec4 adBadge(vec2 p, vec2 b, vec2 u) {
    float s = min(b.x, b.y);
    float body = sdRoundBox(p, b, 0.45 * s);
    vec4 c = over(vec4(0.0), vec3(1.0), cover(body));
    c = over(c, vec3(0.96, 0.3, 0.36), cover(body + 0.1 * s));
    float play = sdTriangle(u, vec2(-0.22, 0.36), vec2(-0.22, -0.36), vec2(0.4, 0.0)) - 0.06;
    return over(c, vec3(1.0), coverUnits(play));
}

vec4 face(vec2 u) {
    float d = length(u) - 0.94;
    vec4 c = over(vec4(0.0), vec3(0.93, 0.52, 0.08), coverUnits(d));
    c = over(c, vec3(1.0, 0.8, 0.2), coverUnits(d + 0.07));
    return over(c, vec3(1.0, 0.92, 0.55), 0.6 * coverUnits(length(u - vec2(-0.34, 0.46)) - 0.16));
}

vec4 smileCool(vec2 u) {
    vec4 c = face(u);
    vec3 dark = vec3(0.1, 0.1, 0.16);
    float glasses = min(sdRoundBox(vec2(abs(u.x), u.y) - vec2(0.36, 0.16), vec2(0.3, 0.18), 0.1),
                        sdSegment(u, vec2(-0.12, 0.25), vec2(0.12, 0.25)) - 0.05);
    glasses = min(glasses, sdSegment(vec2(abs(u.x), u.y), vec2(0.62, 0.25), vec2(0.84, 0.32)) - 0.04);
    c = over(c, dark, coverUnits(glasses));
    float shine = sdSegment(vec2(abs(u.x), u.y), vec2(0.2, 0.2), vec2(0.3, 0.28)) - 0.03;
    c = over(c, vec3(1.0), 0.55 * coverUnits(shine));
    float mouth = max(sdEllipse(u - vec2(0.0, -0.22), vec2(0.5, 0.42)), u.y + 0.22);
    c = over(c, vec3(0.45, 0.16, 0.1), coverUnits(mouth));
    return over(c, vec3(1.0), coverUnits(max(mouth + 0.04, -(u.y + 0.36))));
}

vec4 smileHappy(vec2 u) {
    vec4 c = face(u);
    vec3 dark = vec3(0.32, 0.16, 0.08);
    c = over(c, dark, coverUnits(sdEllipse(vec2(abs(u.x), u.y) - vec2(0.32, 0.2), vec2(0.1, 0.15))));
    c = over(c, vec3(1.0, 0.5, 0.45), 0.5 * coverUnits(length(vec2(abs(u.x), u.y) - vec2(0.56, -0.12)) - 0.13));
    float arc = max(abs(length(u - vec2(0.0, 0.12)) - 0.56) - 0.065, u.y + 0.1);
    return over(c, dark, coverUnits(arc));
}

vec4 smileThumbsUp(vec2 u) {
    float fist = sdRoundBox(u - vec2(0.12, -0.3), vec2(0.42, 0.44), 0.2);
    float hand = min(fist, sdSegment(u, vec2(-0.1, -0.02), vec2(0.06, 0.7)) - 0.2);
    float cuff = sdRoundBox(u - vec2(-0.62, -0.3), vec2(0.18, 0.48), 0.07);
    vec4 c = over(vec4(0.0), vec3(0.15, 0.3, 0.7), coverUnits(cuff - 0.04));
    c = over(c, vec3(0.26, 0.52, 0.95), coverUnits(cuff + 0.02));
    c = over(c, vec3(0.93, 0.52, 0.08), coverUnits(hand - 0.06));
    c = over(c, vec3(1.0, 0.8, 0.2), coverUnits(hand));
    float creases = 1e9;
    for (int i = 0; i < 3; ++i) {
        float y = -0.14 - 0.22 * float(i);
        creases = min(creases, sdSegment(u, vec2(0.22, y), vec2(0.44, y)) - 0.03);
    }
    return over(c, vec3(0.93, 0.52, 0.08), coverUnits(creases));
}

// Tools lie along the diagonal, handle at the top right.
vec2 alongDiagonal(vec2 u) { return vec2(u.x - u.y, u.x + u.y) * 0.70710678; }

vec4 trowel(vec2 u, vec3 blade, vec3 bladeEdge, vec3 handle, vec3 handleEdge) {
    vec2 q = alongDiagonal(u);
    float plate = sdTriangle(q, vec2(0.0, -1.15), vec2(-0.42, -0.1), vec2(0.42, -0.1)) - 0.05;
    float neck = sdSegment(q, vec2(0.0, -0.15), vec2(0.0, 0.32)) - 0.05;
    float grip = sdSegment(q, vec2(0.0, 0.42), vec2(0.0, 1.04)) - 0.14;
    vec4 c = over(vec4(0.0), bladeEdge, coverUnits(min(plate, neck) - 0.04));
    c = over(c, blade, coverUnits(plate + 0.02));
    c = over(c, vec3(1.0), 0.45 * coverUnits(sdSegment(q, vec2(-0.12, -0.3), vec2(-0.02, -0.8)) - 0.03));
    c = over(c, handleEdge, coverUnits(grip - 0.04));
    return over(c, handle, coverUnits(grip + 0.02));
}

vec4 screwdriver(vec2 u, vec3 shaft, vec3 shaftEdge, vec3 handle, vec3 handleEdge) {
    vec2 q = alongDiagonal(u);
    float rod = sdSegment(q, vec2(0.0, -1.1), vec2(0.0, 0.1)) - 0.06;
    float grip = sdRoundBox(q - vec2(0.0, 0.62), vec2(0.2, 0.5), 0.16);
    vec4 c = over(vec4(0.0), shaftEdge, coverUnits(rod - 0.035));
    c = over(c, shaft, coverUnits(rod + 0.015));
    c = over(c, handleEdge, coverUnits(grip - 0.04));
    c = over(c, handle, coverUnits(grip + 0.02));
    float grooves = sdSegment(vec2(abs(q.x), q.y), vec2(0.08, 0.3), vec2(0.08, 0.95)) - 0.022;
    return over(c, handleEdge, 0.8 * coverUnits(grooves));
}

vec4 swatch(vec2 u) {
    float d = length(u) - 0.95;
    vec4 c = over(vec4(0.0), vec3(0.72), coverUnits(d));
    c = over(c, vec3(1.0), coverUnits(d + 0.04));
    return over(c, vOwn.rgb, coverUnits(length(u) - 0.76));
}

vec4 glyph() {
    vec2 atlasSize = vec2(textureSize(uAtlas, 0));
    float texelPixels = vParams.z;
    float inside = (texture(uAtlas, vAtlas / atlasSize).r - 0.5) * 2.0 * kAtlasRange;
    // The shadow falls a little down and right: it samples the letter up and to the left.
    float shadowInside = (texture(uAtlas, (vAtlas + vec2(-0.6, -2.0)) / atlasSize).r - 0.5) * 2.0 * kAtlasRange;
    vec4 c = over(vec4(0.0), vec3(0.0), vParams.y * smoothstep(-2.5, 1.0, shadowInside));
    return over(c, vec3(1.0), clamp(inside * texelPixels / uPixel + 0.5, 0.0, 1.0));
}

vec4 sprite(vec2 p, vec2 b) {
    vec2 u = p / gUnit;
    switch (vSprite) {
        case 1: return rounded(p, b);
        case 2: return over(vec4(0.0), vec3(1.0), cover(sdRoundBox(p, b, min(b.x, b.y))));
        case 3: return over(vec4(0.0), vec3(1.0), cover(length(p) - min(b.x, b.y)));
        case 4: return over(vec4(0.0), vec3(1.0), coverUnits(abs(length(u) - 0.85) - 0.13));
        case 5: return tick(u);
        case 6: return closeCross(u);
        case 7: return adBadge(p, b, u);
        case 8: return smileCool(u);
        case 9: return smileThumbsUp(u);
        case 10: return smileHappy(u);
        case 11: return trowel(u, vec3(0.8, 0.83, 0.88), vec3(0.42, 0.47, 0.55), vec3(0.62, 0.36, 0.18), vec3(0.38, 0.2, 0.1));
        case 12: return trowel(u, vec3(1.0, 0.8, 0.24), vec3(0.72, 0.46, 0.06), vec3(0.55, 0.12, 0.16), vec3(0.32, 0.06, 0.08));
        case 13: return screwdriver(u, vec3(0.8, 0.83, 0.88), vec3(0.42, 0.47, 0.55), vec3(0.9, 0.24, 0.2), vec3(0.55, 0.1, 0.08));
        case 14: return screwdriver(u, vec3(1.0, 0.88, 0.5), vec3(0.72, 0.5, 0.12), vec3(1.0, 0.78, 0.2), vec3(0.72, 0.46, 0.06));
        case 15: return swatch(u);
        case 16: return glyph();
        default: return vec4(1.0);
    }
}

void main() {
    if (vLocal.x > vParams.x) discard;
    gUnit = min(vHalfSize.x, vHalfSize.y);
    vec4 c = sprite(vLocal, vHalfSize);
    float alpha = c.a * vColor.a;
    fragColor = vec4(c.rgb * vColor.rgb * vColor.a, alpha);
}
)";

}  // namespace

GlProgram MakeInterfaceProgram() {
    return GlProgram(kVertexSource, kFragmentSource);
}

}  // namespace render
