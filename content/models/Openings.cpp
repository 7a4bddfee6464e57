/*
 * Builds windows and doors in five styles, outer side towards -z. LookOf gives a style's colours
 * and features, PaletteOf adds the material, and WindowParts or DoorParts lays out the shapes
 * through StaticModel, which caches them under a name made of kind and style. A window is centred
 * on its origin, while a door stands on it. Depths are counted from the wall's outer face, so a
 * change in one layer moves those lying on it.
 */
#include "content/models/Openings.h"

#include <string>

#include "content/models/ModelKit.h"

namespace content::models {
namespace {

constexpr float kFrame = 0.08f;  // width of a frame's sides
constexpr float kDepth = kOpeningDepth;
// Where the wall's outer face is; what lies on it stands a hair off, never in the bricks.
constexpr float kFace = -kDepth * 0.5f;
// Surfaces in the same plane would flicker, so shutters and step start this far out from the wall.
constexpr float kClear = 0.002f;

// A colour `k` times as bright, as opaque as before.
engine::Color Shade(const engine::Color& c, float k) {
    // The result is not clamped: a `k` above 1 can push a bright channel past 1.
    return {c.r * k, c.g * k, c.b * k, c.a};
}

struct Palette {
    std::shared_ptr<engine::Material> material;
    engine::Color frame;
    engine::Color accent;
};

Palette PaletteOf(OpeningStyle style, const Materials& m) {
    const OpeningLook look = LookOf(style);
    // Plain frames take the wood material, so its brown multiplies their light grey; the other
    // styles use white paint and show their colours as given.
    return {style == OpeningStyle::Plain ? m.wood : m.paint, look.frame, look.accent};
}

// Four sides round a `width` x `height` opening centred on `centre`.
void FrameAround(StaticParts& parts, const Palette& p, glm::vec3 centre, float width,
                 float height) {
    // The frame lies inside the given size: at width 1 a side is centred at 0.46 and covers 0.42
    // to 0.5. Uprights and heads run full length and overlap in the corners, leaving no gap there.
    const auto side = engine::BoxMesh({kFrame, height, kDepth});
    const auto head = engine::BoxMesh({width, kFrame, kDepth});
    for (const float s : {-1.0f, 1.0f}) {
        parts.Add(p.material, *side, Pose(centre + glm::vec3(s * (width - kFrame) * 0.5f, 0, 0)),
                  p.frame);
        parts.Add(p.material, *head, Pose(centre + glm::vec3(0, s * (height - kFrame) * 0.5f, 0)),
                  p.frame);
    }
}

void WindowParts(StaticParts& parts, const Materials& m, OpeningStyle style, float width,
                 float height) {
    const Palette p = PaletteOf(style, m);
    FrameAround(parts, p, {0, 0, 0}, width, height);
    // Glass reaches half a frame's width, 0.04, into every side, so no gap shows at its edge.
    parts.Add(m.glass, *engine::BoxMesh({width - kFrame, height - kFrame, 0.02f}), Pose({}));
    const float bar = style == OpeningStyle::Modern ? 0.04f : 0.05f;
    if (LookOf(style).crossBars) {
        // Cross bars split the glass into four panes.
        parts.Add(p.material, *engine::BoxMesh({bar, height - kFrame, 0.05f}), Pose({}), p.frame);
        parts.Add(p.material, *engine::BoxMesh({width - kFrame, bar, 0.05f}), Pose({}), p.frame);
    }
    if (style == OpeningStyle::Modern) {
        // One slim mullion off the middle.
        parts.Add(p.material, *engine::BoxMesh({bar, height - kFrame, 0.05f}),
                  Pose({width * 0.18f, 0, 0}), p.frame);
    }
    // A sill under it, set into the wall below the frame and jutting out of it; its top
    // stands a little above the bricks under the opening.
    constexpr float kSillOut = 0.08f;
    // Centred on the wall's face, the sill goes 0.08 into the wall and 0.08 out. Its top is 0.02
    // above the frame's lower edge and it reaches 0.07 past either side.
    parts.Add(p.material, *engine::BoxMesh({width + 0.14f, 0.06f, 2.0f * kSillOut}),
              Pose({0, -height * 0.5f - 0.01f, kFace}), Shade(p.frame, 0.92f));
    if (LookOf(style).shutters) {
        // Shutters either side, lying on the wall, with slats.
        constexpr float kShutter = 0.04f;
        constexpr float kSlat = 0.015f;
        const auto shutter = engine::BoxMesh({width * 0.42f, height, kShutter});
        const auto slat = engine::BoxMesh({width * 0.38f, 0.03f, kSlat});
        // Depths stack outwards: the shutter's back is kClear off the wall and the slats' backs
        // lie on the shutter's front. A thicker shutter pushes its slats out with it.
        const float shutterZ = kFace - kClear - kShutter * 0.5f;
        const float slatZ = kFace - kClear - kShutter - kSlat * 0.5f;
        for (const float s : {-1.0f, 1.0f}) {
            // At width 1 the shutter is 0.42 wide and centred at 0.73, covering 0.52 to 0.94,
            // which leaves 0.02 beside the frame.
            const float x = s * (width * 0.5f + width * 0.21f + 0.02f);
            parts.Add(p.material, *shutter, Pose({x, 0, shutterZ}), p.accent);
            for (int i = 0; i < 6; ++i) {
                // Six slats spaced evenly from -0.4 to 0.4 of the height, so they sit
                // symmetrically on the shutter.
                const float y = -height * 0.4f + height * 0.16f * static_cast<float>(i);
                parts.Add(p.material, *slat, Pose({x, y, slatZ}), Shade(p.accent, 0.85f));
            }
        }
    }
}

void DoorParts(StaticParts& parts, const Materials& m, OpeningStyle style) {
    const Palette p = PaletteOf(style, m);
    const float w = kDoorWidth;
    const float h = kDoorHeight;
    FrameAround(parts, p, {0, h * 0.5f, 0}, w, h);
    const engine::Color leaf = style == OpeningStyle::Classic
                                   ? engine::Color{0.42f, 0.62f, 0.86f, 1}
                                   : Shade(p.frame, 0.9f);
    // The leaf fills the space between the uprights, from the ground to the underside of the head.
    // Its front is at z = -0.025, and the fittings below are placed to stand out from there.
    parts.Add(p.material, *engine::BoxMesh({w - 2 * kFrame, h - kFrame, 0.05f}),
              Pose({0, (h - kFrame) * 0.5f, 0}), leaf);
    switch (style) {
        case OpeningStyle::Classic:
        case OpeningStyle::Seaside:
            // Two raised panels and a brass knob.
            for (const float y : {0.27f * h, 0.67f * h})
                parts.Add(p.material, *engine::BoxMesh({w * 0.6f, 0.27f * h, 0.03f}),
                          Pose({0, y, -0.035f}), Shade(leaf, 1.08f));
            // The knob takes the style's accent: golden for Classic, nearly white for Seaside.
            parts.Add(p.material, *engine::SphereMesh(0.045f, 12, 8),
                      Pose({w * 0.33f, 1.0f, -0.07f}), p.accent);
            break;
        case OpeningStyle::Cottage:
            // Planks and dark hinges.
            for (int i = 0; i < 5; ++i) {
                // The strips are thin dark lines marking the joints between planks, not the planks
                // themselves; each stands 0.01 proud of the leaf.
                const float x = -w * 0.33f + w * 0.165f * static_cast<float>(i);
                parts.Add(p.material, *engine::BoxMesh({0.012f, h - kFrame, 0.06f}),
                          Pose({x + 0.08f, (h - kFrame) * 0.5f, -0.005f}), Shade(p.frame, 0.7f));
            }
            // The straps' backs lie on the leaf's front at -0.025 and their fronts reach -0.055,
            // which covers the plank lines they cross.
            for (const float y : {0.17f * h, 0.77f * h})
                parts.Add(p.material, *engine::BoxMesh({w * 0.55f, 0.06f, 0.03f}),
                          Pose({-w * 0.12f, y, -0.04f}), {0.2f, 0.2f, 0.22f, 1});
            parts.Add(p.material, *engine::TorusMesh(0.05f, 0.012f, 12, 6),
                      Pose({w * 0.3f, 1.0f, -0.06f}, {90, 0, 0}), {0.2f, 0.2f, 0.22f, 1});
            break;
        case OpeningStyle::Modern:
            // Deeper than the leaf and shifted forward, the pane shows 0.015 in front of it; the
            // leaf has no hole behind.
            parts.Add(m.glass, *engine::BoxMesh({0.16f, h * 0.7f, 0.06f}),
                      Pose({-w * 0.22f, h * 0.5f, -0.01f}));
            parts.Add(p.material, *engine::BoxMesh({0.03f, 0.5f, 0.05f}),
                      Pose({w * 0.3f, 1.0f, -0.06f}), p.accent);
            break;
        case OpeningStyle::Plain:
            break;
    }
    // A step on the ground before the threshold, against the wall.
    constexpr float kStep = 0.3f;
    // Half its height up, the step rests on the ground; it is 0.15 wider than the door at either
    // side.
    parts.Add(m.concrete, *engine::BoxMesh({w + 0.3f, 0.08f, kStep}),
              Pose({0, 0.04f, kFace - kClear - kStep * 0.5f}));
}

std::string Named(const char* kind, OpeningStyle style) {
    // The style's number keeps the styles apart in the cache; two styles under one name would
    // share the first one built.
    return std::string(kind) + " " + std::to_string(static_cast<int>(style));
}

}  // namespace

OpeningLook LookOf(OpeningStyle style) {
    switch (style) {
        case OpeningStyle::Cottage:
            return {{0.80f, 0.58f, 0.36f, 1.0f}, {0.38f, 0.66f, 0.45f, 1.0f}, true, true};
        case OpeningStyle::Modern:
            return {{0.25f, 0.27f, 0.31f, 1.0f}, {0.85f, 0.86f, 0.88f, 1.0f}, false, false};
        case OpeningStyle::Seaside:
            return {{0.62f, 0.80f, 0.90f, 1.0f}, {0.97f, 0.97f, 0.95f, 1.0f}, true, true};
        case OpeningStyle::Plain:
            return {{0.9f, 0.9f, 0.9f, 1.0f}, {0.8f, 0.8f, 0.8f, 1.0f}, false, false};
        case OpeningStyle::Classic:
            break;
    }
    // Classic leaves the switch to arrive here, as does a value outside the enum, so every input
    // gets a look.
    return {{0.97f, 0.97f, 0.95f, 1.0f}, {0.95f, 0.76f, 0.32f, 1.0f}, true, false};
}

engine::GameObject& WindowModel(engine::GameObject& parent, OpeningStyle style) {
    return StaticModel(parent, Named("Window", style),
                       [style](StaticParts& parts, const Materials& m) {
                           WindowParts(parts, m, style, kWindowWidth, kWindowHeight);
                       });
}

engine::GameObject& SmallWindowModel(engine::GameObject& parent, OpeningStyle style) {
    return StaticModel(parent, Named("Small Window", style),
                       [style](StaticParts& parts, const Materials& m) {
                           WindowParts(parts, m, style, kSmallWindowWidth, kSmallWindowHeight);
                       });
}

engine::GameObject& DoorModel(engine::GameObject& parent, OpeningStyle style) {
    return StaticModel(
        parent, Named("Door", style),
        [style](StaticParts& parts, const Materials& m) { DoorParts(parts, m, style); });
}

}  // namespace content::models
