/*
 * Draws the icons for the furniture choices as flat vector pictures and hands out the names they
 * are looked up by. FurnitureIcon adds one picture per kind to the library on first use and puts
 * the wanted colour into the returned name, so all looks of a kind share one drawing. Within a
 * drawing, Upholstered parts take the look's colour, while Filled parts keep a fixed one.
 */
#include "content/plot/InteriorIcons.h"

#include <cstdio>

#include "platform/engine/ui/PictureLibrary.h"

namespace content {
namespace {

using engine::Color;
using models::FurnitureKind;

constexpr Color kOutline{0.30f, 0.26f, 0.24f, 1.0f};
constexpr Color kWood{0.62f, 0.42f, 0.27f, 1.0f};
constexpr Color kLinen{0.97f, 0.95f, 0.91f, 1.0f};
constexpr Color kBrass{0.93f, 0.76f, 0.36f, 1.0f};

// Shapes drawn with a dark rim, then filled in the piece's own colour.
void Upholstered(engine::VectorPicture& picture,
                 std::initializer_list<engine::PictureShape> shapes) {
    const auto body = picture.AddShapes(shapes);
    picture.AddLayer(body, kOutline, 0.05f);
    picture.AddOwnColorLayer(body);
}

void Filled(engine::VectorPicture& picture, std::initializer_list<engine::PictureShape> shapes,
            const Color& color) {
    const auto body = picture.AddShapes(shapes);
    picture.AddLayer(body, kOutline, 0.05f);
    picture.AddLayer(body, color);
}

// Parts are laid from back to front, each over the last. Boxes are a centre and half-sizes: the
// seat's top is at -0.26 + 0.24 = -0.02, above the back's lower edge at -0.14, so no gap shows
// between them.
engine::VectorPicture Sofa() {
    engine::VectorPicture picture;
    Filled(picture, {engine::Mirrored(engine::Box({0.7f, -0.58f}, {0.05f, 0.12f}))}, kWood);
    Upholstered(picture, {engine::Box({0.0f, 0.2f}, {0.76f, 0.34f}, 0.14f)});   // back
    Upholstered(picture, {engine::Box({0.0f, -0.26f}, {0.84f, 0.24f}, 0.1f)});  // seat
    Upholstered(picture, {engine::Mirrored(engine::Box({0.8f, -0.12f}, {0.16f, 0.38f}, 0.12f))});
    return picture;
}

engine::VectorPicture Armchair() {
    engine::VectorPicture picture;
    Filled(picture, {engine::Mirrored(engine::Box({0.42f, -0.62f}, {0.05f, 0.14f}))}, kWood);
    Upholstered(picture, {engine::Box({0.0f, 0.22f}, {0.42f, 0.42f}, 0.16f)});
    Upholstered(picture, {engine::Box({0.0f, -0.3f}, {0.5f, 0.22f}, 0.1f)});
    Upholstered(picture, {engine::Mirrored(engine::Box({0.52f, -0.14f}, {0.16f, 0.4f}, 0.12f))});
    return picture;
}

engine::VectorPicture Bed() {
    engine::VectorPicture picture;
    Filled(picture, {engine::Box({-0.72f, 0.0f}, {0.1f, 0.62f}, 0.05f)}, kWood);  // headboard
    Filled(picture, {engine::Box({0.06f, -0.36f}, {0.8f, 0.14f}, 0.04f)}, kWood);
    Filled(picture, {engine::Box({0.06f, -0.1f}, {0.76f, 0.14f}, 0.08f)}, kLinen);
    Filled(picture, {engine::Box({-0.42f, 0.14f}, {0.2f, 0.12f}, 0.1f)}, kLinen);  // pillow
    // The only part in the look's colour. It comes last to lie over the pillow's right end: it
    // starts at x -0.36 and the pillow reaches -0.22.
    Upholstered(picture, {engine::Box({0.22f, 0.02f}, {0.58f, 0.14f}, 0.1f)});     // quilt
    return picture;
}

engine::VectorPicture Wardrobe() {
    engine::VectorPicture picture;
    Upholstered(picture, {engine::Box({0.0f, 0.04f}, {0.56f, 0.86f}, 0.05f)});
    // The door seam and handles are thin details without a rim, and must follow the body, whose
    // fill would cover them.
    picture.AddLayer(picture.AddShapes({engine::Capsule({0.0f, -0.74f}, {0.0f, 0.82f}, 0.015f)}),
                     kOutline);
    picture.AddLayer(picture.AddShapes(
                         {engine::Mirrored(engine::Capsule({0.1f, -0.04f}, {0.1f, 0.2f}, 0.035f))}),
                     kBrass);
    return picture;
}

engine::VectorPicture PictureOf(FurnitureKind kind) {
    switch (kind) {
        case FurnitureKind::Armchair:
            return Armchair();
        case FurnitureKind::Bed:
            return Bed();
        case FurnitureKind::Wardrobe:
            return Wardrobe();
        default:
            return Sofa();
    }
}

// Keep these cases in step with PictureOf: a kind drawn there but not named here would share
// "icon_sofa", and whichever was added first would show for both.
const char* NameOf(FurnitureKind kind) {
    switch (kind) {
        case FurnitureKind::Armchair:
            return "icon_armchair";
        case FurnitureKind::Bed:
            return "icon_bed";
        case FurnitureKind::Wardrobe:
            return "icon_wardrobe";
        default:
            return "icon_sofa";
    }
}

}  // namespace

std::string FurnitureIcon(engine::PictureLibrary& pictures, FurnitureKind kind,
                          const engine::Color& color) {
    const std::string name = NameOf(kind);
    if (!pictures.Find(name)) pictures.Add(name, PictureOf(kind));
    // Room for six hex digits and the ending zero, which holds while each channel is within 0 to
    // 1.
    char own[8];
    // Channels are cut down, not rounded, and alpha is dropped: a teal sofa (0.27, 0.62, 0.66)
    // gives 68, 158, 168, so the name is "icon_sofa#449ea8".
    std::snprintf(own, sizeof own, "%02x%02x%02x", static_cast<int>(color.r * 255.0f),
                  static_cast<int>(color.g * 255.0f), static_cast<int>(color.b * 255.0f));
    return name + "#" + own;
}

}  // namespace content
