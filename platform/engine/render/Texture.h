#pragma once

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

// An 8-bit RGBA texture kept on the CPU, where game code reads and writes its pixels.
// Pixel (x, y) covers the texture coordinates from (x / width, y / height) to the next pixel:
// row 0 lies along v = 0.
// Writes change only the CPU copy; Apply publishes them, and whatever draws the texture
// uploads it again when it sees a Version other than the one it uploaded last. Copying a
// texture makes an independent one with the same pixels (every texture is readable).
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
    void Fill(const Color& color);

    void Apply() { ++_version; }
    // 0 until the first Apply, then one more with each.
    std::uint64_t Version() const { return _version; }

    // Row by row from row 0, for upload.
    const std::vector<Rgba8>& Pixels() const { return _pixels; }

private:
    std::size_t IndexOf(int x, int y) const;

    int _width;
    int _height;
    TextureWrap _wrap = TextureWrap::Clamp;
    TextureFilter _filter = TextureFilter::Bilinear;
    bool _mipmaps = false;
    std::uint64_t _version = 0;
    std::vector<Rgba8> _pixels;
};

}  // namespace engine
