#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/engine/render/Color.h"
#include "platform/engine/ui/PictureLibrary.h"

namespace render {

// What the interface draws for an engine::Image, by its sprite name: one of the shapes the
// renderer knows, drawn from distance fields in the fragment shader so that they stay crisp
// at any size, or a picture from the interface's picture library. Each is multiplied by the
// image's colour.
enum class Sprite : std::int32_t {
    Plain = 0,    // "" or any unknown name: the whole rectangle
    Rounded = 1,  // "rounded": rounded corners (22 % of the shorter side), soft drop shadow
    Pill = 2,     // "pill": a rectangle with fully round ends
    Circle = 3,   // "circle": a disc as wide as the shorter side
    Ring = 4,     // "ring": the outline of that disc
    Picture = 5,  // a name in the picture library: its layers of shapes
    Glyph = 6,    // not a name: a letter of a Text, from the glyph atlas
};

struct SpriteName {
    std::string_view name;
    Sprite sprite;
};

inline constexpr std::array kSpriteNames{
    SpriteName{"rounded", Sprite::Rounded},
    SpriteName{"pill", Sprite::Pill},
    SpriteName{"circle", Sprite::Circle},
    SpriteName{"ring", Sprite::Ring},
};

// A sprite name read: which shape or picture, and the colour of its own that a "#rrggbb"
// suffix gives (white without one). A picture's own-colour layers take it, so a colour
// option can show its colour even while its button tints every image white or grey.
struct SpriteLook {
    Sprite sprite = Sprite::Plain;
    engine::PictureLibrary::Entry picture;
    engine::Color own{1.0f};
};

// The renderer's own names come first; any other name is looked up among the pictures.
SpriteLook ParseSprite(std::string_view name, const engine::PictureLibrary& pictures);

}  // namespace render
