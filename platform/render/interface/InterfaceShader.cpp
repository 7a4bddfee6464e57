/*
 * Holds the GLSL that draws the interface and hands it over with constants generated from the C++
 * enums. The vertex stage places a corner and passes the sprite's data on. The fragment stage
 * picks a drawing by sprite number, finds the pixel's signed distance to the outline, turns that
 * into coverage about one framebuffer pixel wide, and multiplies the result by the tint. Pictures
 * are read layer by layer from the picture table, letters from the glyph atlas.
 */
#include "platform/render/interface/InterfaceShader.h"

#include <string>
#include <string_view>

#include "platform/engine/ui/VectorPicture.h"
#include "platform/render/interface/PictureTable.h"
#include "platform/render/interface/Sprites.h"

namespace render {
namespace {

// Maps screen pixels 0 to uScreen onto clip space -1 to 1: x = 480 on a screen 1920 wide lands at
// -0.5. Integer outputs must be flat, and the fragment inputs must repeat the same names and
// types. vParams packs fill edge, shadow strength and texel size as x, y and z. The fragment stage
// discards pixels whose vLocal.x exceeds the fill edge, so an edge of 0 cuts away the right half,
// and a whole element needs an edge at or beyond its right side.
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
layout(location = 10) in ivec2 aPictureLayers;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vAtlas;
flat out vec2 vHalfSize;
flat out vec4 vColor;
flat out vec4 vOwn;
flat out vec3 vParams;
flat out int vSprite;
flat out ivec2 vPictureLayers;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vLocal = aLocal;
    vAtlas = aAtlas;
    vHalfSize = aHalfSize;
    vColor = aColor;
    vOwn = aOwn;
    vParams = vec3(aFillEdge, aTextShadow, aTexelPixels);
    vSprite = aSprite;
    vPictureLayers = aPictureLayers;
}
)";

// Sprites are signed distances (negative inside) in screen pixels, or in units of half the
// shorter side for pictures, layered front over back in premultiplied colour.
constexpr std::string_view kFragmentSource = R"(in vec2 vLocal;
in vec2 vAtlas;
flat in vec2 vHalfSize;
flat in vec4 vColor;
flat in vec4 vOwn;
flat in vec3 vParams;
flat in int vSprite;
flat in ivec2 vPictureLayers;
uniform sampler2D uAtlas;
uniform sampler2D uPictures;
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

// A picture from the library's table: texels of layers (colour; first shape's texel, shape
// count, growth, own colour) and of shapes (kind, flags, turn; a; b; c and radius).
vec4 tableTexel(int i) {
    int row = textureSize(uPictures, 0).x;
    return texelFetch(uPictures, ivec2(i % row, i / row), 0);
}

float shapeDistance(int at, vec2 u, vec2 frame, out bool cuts) {
    vec4 head = tableTexel(at);
    vec4 ab = tableTexel(at + 1);
    vec4 cr = tableTexel(at + 2);
    int flags = int(head.y);
    cuts = (flags & kShapeCuts) != 0;
    vec2 q = vec2(head.z * u.x - head.w * u.y, head.w * u.x + head.z * u.y);
    if ((flags & kShapeMirrored) != 0) q.x = abs(q.x);
    switch (int(head.x)) {
        case kShapeCircle: return length(q - ab.xy) - cr.z;
        case kShapeEllipse: return sdEllipse(q - ab.xy, ab.zw);
        case kShapeCapsule: return sdSegment(q, ab.xy, ab.zw) - cr.z;
        case kShapeTriangle: return sdTriangle(q, ab.xy, ab.zw, cr.xy) - cr.z;
        case kShapeBox: return sdRoundBox(q - ab.xy, ab.zw, cr.z);
        case kShapeFrame: return sdRoundBox(q, frame - ab.zw, cr.z);
        case kShapeHalfPlane: return dot(q, ab.xy) - cr.z;
        case kShapeRing: return abs(length(q - ab.xy) - ab.z) - cr.z;
        default: return 1e9;
    }
}

vec4 picture(vec2 u, vec2 frame) {
    vec4 c = vec4(0.0);
    for (int layer = 0; layer < vPictureLayers.y; ++layer) {
        vec4 color = tableTexel(2 * (vPictureLayers.x + layer));
        vec4 shapes = tableTexel(2 * (vPictureLayers.x + layer) + 1);
        float d = 1e9;
        for (int shape = 0; shape < int(shapes.y); ++shape) {
            bool cuts;
            float sd = shapeDistance(int(shapes.x) + 3 * shape, u, frame, cuts);
            d = cuts ? max(d, sd) : min(d, sd);
        }
        c = over(c, shapes.w > 0.5 ? vOwn.rgb : color.rgb, color.a * coverUnits(d - shapes.z));
    }
    return c;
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
        case kSpriteRounded: return rounded(p, b);
        case kSpritePill: return over(vec4(0.0), vec3(1.0), cover(sdRoundBox(p, b, min(b.x, b.y))));
        case kSpriteCircle: return over(vec4(0.0), vec3(1.0), cover(length(p) - min(b.x, b.y)));
        case kSpriteRing: return over(vec4(0.0), vec3(1.0), coverUnits(abs(length(u) - 0.85) - 0.13));
        case kSpritePicture: return picture(u, b / gUnit);
        case kSpriteGlyph: return glyph();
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

// Appends one GLSL line, such as "const int kSpriteGlyph = 6;".
void Constant(std::string& out, std::string_view name, int value) {
    out.append("const int ").append(name).append(" = ").append(std::to_string(value)).append(";\n");
}
template <class Enum>
void Constant(std::string& out, std::string_view name, Enum value) {
    // The cast makes the argument an int, for which the plain overload above is preferred, so this
    // does not call itself.
    Constant(out, name, static_cast<int>(value));
}

// The shader's numbers for sprites and shapes, taken from the enums the batch writes.
std::string SharedConstants() {
    using engine::PictureShapeKind;
    std::string out;
    // sprite() switches on these numbers. Plain has no constant because the default case already
    // fills the rectangle with white. A new sprite needs both a line here and a case there.
    Constant(out, "kSpriteRounded", Sprite::Rounded);
    Constant(out, "kSpritePill", Sprite::Pill);
    Constant(out, "kSpriteCircle", Sprite::Circle);
    // The ring is measured in units of half the shorter side: 0.85 plus or minus 0.13. In a 200 by
    // 100 element the unit is 50 pixels, so the band runs from radius 36 to 49.
    Constant(out, "kSpriteRing", Sprite::Ring);
    Constant(out, "kSpritePicture", Sprite::Picture);
    // glyph() reads an atlas value of 0.5 as the outline and the range 0 to 1 as -6 to 6 texels:
    // 0.75 is 3 texels inside. kAtlasRange must therefore agree with how the atlas encodes
    // distance.
    Constant(out, "kSpriteGlyph", Sprite::Glyph);
    // shapeDistance() switches on these. A kind without a case there counts as 1e9 away: it adds
    // nothing to a layer, and if it cuts, it empties the layer.
    Constant(out, "kShapeCircle", PictureShapeKind::Circle);
    Constant(out, "kShapeEllipse", PictureShapeKind::Ellipse);
    Constant(out, "kShapeCapsule", PictureShapeKind::Capsule);
    Constant(out, "kShapeTriangle", PictureShapeKind::Triangle);
    Constant(out, "kShapeBox", PictureShapeKind::Box);
    // A frame takes its size from the element: at 200 by 100 the half size is (2, 1) units, and an
    // inset of 0.1 leaves a box of (1.9, 0.9).
    Constant(out, "kShapeFrame", PictureShapeKind::Frame);
    Constant(out, "kShapeHalfPlane", PictureShapeKind::HalfPlane);
    Constant(out, "kShapeRing", PictureShapeKind::Ring);
    // Mirroring takes the absolute x after the turn, so a shape described on the positive side
    // shows on both sides of its turned axis.
    Constant(out, "kShapeMirrored", kPictureShapeMirrored);
    // Within a layer, an ordinary shape joins by min and a cutting one keeps the overlap by max:
    // at a pixel with d = -0.3 and sd = 0.1, joining leaves -0.3 (inside), cutting gives 0.1
    // (outside). Order matters, since a cutting shape acts on the shapes before it and a layer
    // starts empty at 1e9.
    Constant(out, "kShapeCuts", kPictureShapeCuts);
    return out;
}

}  // namespace

// InterfaceRenderer finds the uniforms by name and feeds the inputs by location, so a change to
// either in the sources must be made there too.
glsl::ProgramSources InterfaceProgramSources() {
    return {.vertex = kVertexSource, .fragment = kFragmentSource, .defines = SharedConstants()};
}

GlProgram MakeInterfaceProgram() {
    const glsl::ProgramSources sources = InterfaceProgramSources();
    return GlProgram(sources.vertex, sources.fragment, sources.defines);
}

}  // namespace render
