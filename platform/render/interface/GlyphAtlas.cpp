/*
 * Turns letters into distance fields and packs them into one growing image. Get looks a letter up
 * and, if it is new, Rasterise makes its field, Place finds room for it and the pixels are copied
 * in. That raises the changed flag, which TakeChanged reads and lowers, so each change is reported
 * once.
 */
#include "platform/render/interface/GlyphAtlas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace render {
namespace {

constexpr unsigned char kOnEdge = 128;

}  // namespace

GlyphAtlas::GlyphAtlas(std::vector<unsigned char> fontBytes)
    : _fontBytes(std::move(fontBytes)), _font(std::make_unique<stbtt_fontinfo>()) {
    // The font info keeps pointing into these bytes, so _fontBytes must stay alive and unaltered
    // as long as _font is used.
    if (stbtt_InitFont(_font.get(), _fontBytes.data(),
                       stbtt_GetFontOffsetForIndex(_fontBytes.data(), 0)) == 0) {
        throw std::runtime_error("interface font: not a TrueType font");
    }
    _scale = stbtt_ScaleForPixelHeight(_font.get(), kLineTexels);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(_font.get(), &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent) * _scale;
    _descent = static_cast<float>(descent) * _scale;
    _pixels.assign(static_cast<std::size_t>(kWidth * _height), 0);
    // The two loops leave out 0x7F to 0x9F, which are control codes. They need the metrics scale
    // and the pixel buffer set up above.
    for (char32_t c = 0x20; c < 0x7F; ++c)
        Get(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c)
        Get(c);
}

// Defined here because the unique_ptr needs the complete stbtt_fontinfo to delete it, and the
// header only declares that type.
GlyphAtlas::~GlyphAtlas() = default;

const Glyph& GlyphAtlas::Get(char32_t codepoint) {
    if (const auto found = _glyphs.find(codepoint); found != _glyphs.end()) return found->second;
    return _glyphs.emplace(codepoint, Rasterise(codepoint)).first->second;
}

// The left glyph's number fills the key's upper 32 bits and the right one's the lower, so a pair
// and its reverse are kept apart.
float GlyphAtlas::Kerning(const Glyph& left, const Glyph& right) {
    const std::uint64_t pair =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(left.fontIndex)) << 32 |
        static_cast<std::uint32_t>(right.fontIndex);
    if (const auto found = _kerning.find(pair); found != _kerning.end()) return found->second;
    const float kerning = static_cast<float>(stbtt_GetGlyphKernAdvance(_font.get(), left.fontIndex,
                                                                       right.fontIndex)) *
                          _scale;
    _kerning.emplace(pair, kerning);
    return kerning;
}

bool GlyphAtlas::TakeChanged() {
    return std::exchange(_changed, false);
}

Glyph GlyphAtlas::Rasterise(char32_t codepoint) {
    Glyph glyph;
    glyph.fontIndex = stbtt_FindGlyphIndex(_font.get(), static_cast<int>(codepoint));
    int advance = 0;
    int leftBearing = 0;
    stbtt_GetGlyphHMetrics(_font.get(), glyph.fontIndex, &advance, &leftBearing);
    glyph.advance = static_cast<float>(advance) * _scale;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    // The outline gets the value 128, and each texel of distance changes it by 128 / 6, about
    // 21.3: three texels outside gives 64, and six gives 0.
    unsigned char* field = stbtt_GetGlyphSDF(
        _font.get(), _scale, glyph.fontIndex, static_cast<int>(kPadding), kOnEdge,
        static_cast<float>(kOnEdge) / kPadding, &width, &height, &xOffset, &yOffset);
    // No field means no ink. The glyph keeps its advance, so a space still moves the pen, and the
    // image is left unchanged.
    if (field == nullptr) return glyph;
    glyph.size = {width, height};
    glyph.bearing = {static_cast<float>(xOffset), static_cast<float>(yOffset)};
    glyph.atlasMin = Place(glyph.size);
    for (int row = 0; row < height; ++row) {
        std::copy_n(field + row * width, width,
                    _pixels.begin() + (glyph.atlasMin.y + row) * kWidth + glyph.atlasMin.x);
    }
    stbtt_FreeSDF(field, nullptr);
    _changed = true;
    return glyph;
}

glm::ivec2 GlyphAtlas::Place(glm::ivec2 size) {
    // Cells fill a row from left to right. A cell 40 wide at x 985 would need 985 + 40 + 3 = 1028
    // texels, more than 1024, so it starts a new row below the tallest cell of this one.
    if (_cursor.x + size.x + kGap > kWidth) {
        _cursor = {kGap, _cursor.y + _rowHeight + kGap};
        _rowHeight = 0;
    }
    while (_cursor.y + size.y + kGap > _height) {
        // Only the height grows. With the width fixed, the row-by-row layout of existing pixels
        // stays as it was and the new rows are appended blank.
        _height *= 2;
        _pixels.resize(static_cast<std::size_t>(kWidth * _height), 0);
    }
    const glm::ivec2 at = _cursor;
    _cursor.x += size.x + kGap;
    _rowHeight = std::max(_rowHeight, size.y);
    return at;
}

}  // namespace render
