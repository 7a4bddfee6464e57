#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/render/Color.h"

namespace engine {

// How coordinates outside the texture are read and written.
enum class TextureWrap {
    Clamp,   // onto the nearest edge pixel
    Repeat,  // wrapped around
};

enum class TextureFilter { Point, Bilinear, Trilinear };

// One stored pixel: 8 bits per channel.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const Rgba8&) const = default;
};

// A rectangle of pixels: the first column and row, and how many of each. Empty when either
// count is 0.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    // The smallest rectangle holding both.
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// An 8-bit RGBA texture kept on the CPU, where game code reads and writes its pixels.
// Pixel (x, y) covers the texture coordinates from (x / width, y / height) to the next pixel:
// row 0 lies along v = 0.
// Writes change only the CPU copy; Apply publishes them, and whatever draws the texture
// uploads it again when it sees a Version other than the one it uploaded last. Each Apply
// remembers the rectangle its writes touched, so that an uploader a few versions behind
// sends only what changed (a brush stroke, not the whole texture). Copying a texture makes
// an independent one with the same pixels (every texture is readable).
class Texture {
public:
    // Throws std::invalid_argument unless both sizes are positive.
    Texture(int width, int height, const Color& fill = Color(0.0f));

    int Width() const { return _width; }
    int Height() const { return _height; }

    TextureWrap Wrap() const { return _wrap; }
    void SetWrap(TextureWrap wrap) { _wrap = wrap; }
    TextureFilter Filter() const { return _filter; }
    void SetFilter(TextureFilter filter) { _filter = filter; }
    bool HasMipmaps() const { return _mipmaps; }
    void SetMipmaps(bool mipmaps) { _mipmaps = mipmaps; }

    // Coordinates outside the texture are taken in by the wrap mode. Colours are clamped to
    // 0..1 and rounded to the nearest 8-bit step.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // `count` pixels along the row from (x, y) rightwards, each as SetPixel sets it: a brush
    // paints whole runs of one colour, converted once.
    void SetPixels(int x, int y, int count, const Color& color);
    void Fill(const Color& color);

    void Apply();
    // 0 until the first Apply, then one more with each.
    std::uint64_t Version() const { return _version; }
    // The pixels that the Applies after `version` changed: empty when it is the current
    // version, the whole texture when `version` is too old to be remembered.
    PixelRect ChangedSince(std::uint64_t version) const;

    // Row by row from row 0, for upload.
    const std::vector<Rgba8>& Pixels() const { return _pixels; }

private:
    // Applies remembered, enough for an uploader that missed a few frames.
    static constexpr std::size_t kRememberedApplies = 4;
    struct Change {
        std::uint64_t version = 0;
        PixelRect rect;
    };

    std::size_t IndexOf(int x, int y) const;
    void Touch(int column, int row);
    PixelRect Whole() const { return {0, 0, _width, _height}; }

    int _width;
    int _height;
    TextureWrap _wrap = TextureWrap::Clamp;
    TextureFilter _filter = TextureFilter::Bilinear;
    bool _mipmaps = false;
    std::uint64_t _version = 0;
    std::vector<Rgba8> _pixels;
    PixelRect _pending;  // written since the last Apply
    std::array<Change, kRememberedApplies> _changes{};
};

}  // namespace engine
