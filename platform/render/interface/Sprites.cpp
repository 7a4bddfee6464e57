/*
 * Reads an image's sprite name into what to draw: the part before '#' picks a built-in shape or a
 * library picture, the part after it a colour. Names that match nothing fall back to the plain
 * rectangle.
 */
#include "platform/render/interface/Sprites.h"

#include <optional>

namespace render {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "rrggbb" as a colour, or nothing when it is not six hex digits.
std::optional<engine::Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6) return std::nullopt;
    engine::Color color{1.0f};
    for (int channel = 0; channel < 3; ++channel) {
        const auto high = HexDigit(hex[static_cast<std::size_t>(channel * 2)]);
        const auto low = HexDigit(hex[static_cast<std::size_t>(channel * 2 + 1)]);
        if (!high || !low) return std::nullopt;
        // "80" reads as 8 * 16 + 0 = 128, which gives about 0.5. Alpha keeps its initial 1.
        color[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return color;
}

}  // namespace

SpriteLook ParseSprite(std::string_view name, const engine::PictureLibrary& pictures) {
    SpriteLook look;
    // Without a '#', find gives npos and substr then takes the whole name.
    const std::size_t hash = name.find('#');
    const std::string_view base = name.substr(0, hash);
    for (const SpriteName& known : kSpriteNames) {
        if (known.name == base) look.sprite = known.sprite;
    }
    if (look.sprite == Sprite::Plain && !base.empty()) {
        if (const auto picture = pictures.Find(base)) {
            look.sprite = Sprite::Picture;
            look.picture = *picture;
        }
    }
    if (hash != std::string_view::npos) {
        // A malformed suffix leaves the colour white and does not affect the sprite already
        // chosen.
        if (const auto own = ParseHexColor(name.substr(hash + 1))) look.own = *own;
    }
    return look;
}

}  // namespace render
