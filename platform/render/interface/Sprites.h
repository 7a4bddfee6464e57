#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/engine/render/Color.h"

namespace render {

// Every picture the interface can draw, by the name an engine::Image carries. They are drawn
// from distance fields in the fragment shader, so they stay crisp at any size and need no
// image files. Each is multiplied by the image's colour; shapes without colours of their own
// (white) take the colour as it is.
enum class Sprite : std::int32_t {
    Plain = 0,            // "" or any unknown name: the whole rectangle
    Rounded = 1,          // "rounded": rounded corners (22 % of the shorter side), soft drop shadow
    Pill = 2,             // "pill": a rectangle with fully round ends
    Circle = 3,           // "circle": a disc as wide as the shorter side
    Ring = 4,             // "ring": the outline of that disc
    Tick = 5,             // "tick": a green check mark with a white rim
    Cross = 6,            // "cross": a close X
    AdBadge = 7,          // "ad_badge": a red rounded badge with a white play triangle
    SmileCool = 8,        // "smile_cool": yellow face with sunglasses and a grin
    SmileThumbsUp = 9,    // "smile_thumbsup": a yellow thumbs-up with a blue cuff
    SmileHappy = 10,      // "smile_happy": yellow smiling face
    IconTrowel = 11,      // "icon_trowel": a steel trowel with a wooden handle
    IconTrowelGold = 12,  // "icon_trowel_gold": the same trowel in gold
    IconScrewdriver = 13,      // "icon_screwdriver": a screwdriver with a red handle
    IconScrewdriverGold = 14,  // "icon_screwdriver_gold": the same screwdriver in gold
    Swatch = 15,               // "swatch" or "swatch#rrggbb": a colour disc with a white rim
    Glyph = 16,                // not a name: a letter of a Text, from the glyph atlas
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
    SpriteName{"tick", Sprite::Tick},
    SpriteName{"cross", Sprite::Cross},
    SpriteName{"ad_badge", Sprite::AdBadge},
    SpriteName{"smile_cool", Sprite::SmileCool},
    SpriteName{"smile_thumbsup", Sprite::SmileThumbsUp},
    SpriteName{"smile_happy", Sprite::SmileHappy},
    SpriteName{"icon_trowel", Sprite::IconTrowel},
    SpriteName{"icon_trowel_gold", Sprite::IconTrowelGold},
    SpriteName{"icon_screwdriver", Sprite::IconScrewdriver},
    SpriteName{"icon_screwdriver_gold", Sprite::IconScrewdriverGold},
    SpriteName{"swatch", Sprite::Swatch},
};

// A sprite name read: which picture, and the colour of its own that a "#rrggbb" suffix gives
// (white without one). A swatch paints its disc in it, so a colour option can show its colour
// even while its button tints every image white or grey.
struct SpriteLook {
    Sprite sprite = Sprite::Plain;
    engine::Color own{1.0f};
};

SpriteLook ParseSprite(std::string_view name);

}  // namespace render
