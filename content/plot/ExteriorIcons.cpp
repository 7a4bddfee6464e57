/*
 * Draws the menu icon of a window style as layered vector shapes and files it in the picture
 * library under a name made from the style's number. The style's look decides the colours and
 * whether shutters and cross bars appear. Layers go in from back to front: shutters, frame, glass,
 * shine, bars and sill.
 */
#include "content/plot/ExteriorIcons.h"

#include "platform/engine/ui/PictureLibrary.h"

namespace content {
namespace {

using engine::Color;

constexpr Color kOutline{0.30f, 0.32f, 0.38f, 1.0f};
constexpr Color kGlass{0.62f, 0.84f, 0.98f, 1.0f};
constexpr Color kShine{1.0f, 1.0f, 1.0f, 0.55f};

// Scales the colour channels but keeps alpha, so a darker shade is no more see-through.
Color Shade(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

engine::VectorPicture WindowPicture(const models::OpeningLook& look) {
    engine::VectorPicture picture;
    // Shutters need room at the sides, so the frame narrows; the glass, bars and sill all follow
    // this width.
    const float width = look.shutters ? 0.48f : 0.62f;
    if (look.shutters) {
        const auto shutters =
            picture.AddShapes({engine::Mirrored(engine::Box({0.76f, 0.08f}, {0.2f, 0.7f}, 0.05f))});
        // The outline goes in before the fill of the same shape, so that the fill covers all but
        // its rim.
        picture.AddLayer(shutters, kOutline, 0.05f);
        picture.AddLayer(shutters, look.accent);
        picture.AddLayer(
            picture.AddShapes(
                {engine::Mirrored(engine::Capsule({0.64f, 0.42f}, {0.88f, 0.42f}, 0.02f)),
                 engine::Mirrored(engine::Capsule({0.64f, 0.08f}, {0.88f, 0.08f}, 0.02f)),
                 engine::Mirrored(engine::Capsule({0.64f, -0.26f}, {0.88f, -0.26f}, 0.02f))}),
            Shade(look.accent, 0.8f));
    }
    const auto frame = picture.AddShapes({engine::Box({0.0f, 0.08f}, {width, 0.72f}, 0.06f)});
    picture.AddLayer(frame, kOutline, 0.05f);
    picture.AddLayer(frame, look.frame);
    picture.AddLayer(picture.AddShapes({engine::Box({0.0f, 0.08f}, {width - 0.11f, 0.61f}, 0.02f)}),
                     kGlass);
    picture.AddLayer(picture.AddShapes({engine::Capsule({-0.3f, -0.2f}, {-0.05f, 0.45f}, 0.05f)}),
                     kShine);
    // The bars stop 0.1 short of the frame's width: at 0.62 the level one runs from -0.52 to 0.52.
    if (look.crossBars) {
        picture.AddLayer(picture.AddShapes({engine::Capsule({0.0f, -0.52f}, {0.0f, 0.68f}, 0.045f),
                                            engine::Capsule({-width + 0.1f, 0.08f},
                                                            {width - 0.1f, 0.08f}, 0.045f)}),
                         look.frame);
    }
    const auto sill =
        picture.AddShapes({engine::Box({0.0f, -0.72f}, {width + 0.12f, 0.08f}, 0.04f)});
    picture.AddLayer(sill, kOutline, 0.05f);
    picture.AddLayer(sill, Shade(look.frame, 0.9f));
    return picture;
}

}  // namespace

std::string ExteriorIcon(engine::PictureLibrary& pictures, models::OpeningStyle style) {
    const std::string name = "icon_windows_" + std::to_string(static_cast<int>(style));
    // The picture is drawn on the first request only; later requests for the style find it by
    // name.
    if (!pictures.Find(name)) pictures.Add(name, WindowPicture(models::LookOf(style)));
    return name;
}

}  // namespace content
