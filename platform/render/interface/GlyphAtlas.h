#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace render {

// One letter in the atlas, in atlas texels. Its picture is a signed distance field, so one
// rasterisation serves every font size.
struct Glyph {
    glm::ivec2 atlasMin{0};  // top-left texel of its cell
    glm::ivec2 size{0};      // zero for letters without ink, such as a space
    // From the pen on the baseline to the cell's top-left corner, y growing downwards.
    glm::vec2 bearing{0.0f};
    float advance = 0.0f;
    int fontIndex = 0;  // the font's own number for it
};

// The letters of a font as distance fields in one single-channel texture image. ASCII and
// Latin-1 are made up front; any other letter the first time it is asked for, so text from
// content or remote settings still draws. The image grows downwards when it fills up, which
// keeps every glyph's texel position valid.
class GlyphAtlas {
public:
    explicit GlyphAtlas(std::vector<unsigned char> fontBytes);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The letter, made now if it is new. A letter the font lacks shows its missing-glyph box.
    const Glyph& Get(char32_t codepoint);
    // The extra advance between two letters, in texels. Pairs are remembered: the font's
    // tables are slow to search, and a label asks for the same pairs every frame.
    float Kerning(const Glyph& left, const Glyph& right);

    // In texels: from the baseline up to the top of the line and down to its bottom (negative).
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    float LineHeight() const { return _ascent - _descent; }
    // How far, in texels, the field reaches either side of an outline: a texel value v lies
    // (v - 0.5) * 2 * DistanceRange() texels inside the letter.
    static constexpr float DistanceRange() { return kPadding; }

    glm::ivec2 Size() const { return {kWidth, _height}; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // Whether the image changed since the last call: the texture needs an upload.
    bool TakeChanged();

private:
    static constexpr int kWidth = 1024;
    static constexpr float kLineTexels = 48.0f;
    static constexpr float kPadding = 6.0f;
    static constexpr int kGap = 3;  // blank texels between cells, so offset samples stay clean

    Glyph Rasterise(char32_t codepoint);
    glm::ivec2 Place(glm::ivec2 size);

    std::vector<unsigned char> _fontBytes;
    std::unique_ptr<stbtt_fontinfo> _font;
    float _scale = 1.0f;
    float _ascent = 0.0f;
    float _descent = 0.0f;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, float> _kerning;  // by the pair's font numbers
    std::vector<std::uint8_t> _pixels;
    int _height = 512;
    glm::ivec2 _cursor{kGap};
    int _rowHeight = 0;
    bool _changed = true;
};

}  // namespace render
