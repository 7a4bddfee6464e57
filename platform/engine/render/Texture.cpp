/*
 * Keeps an image as rows of 8-bit RGBA pixels in one array and records which area changed between
 * versions. Painting converts the colour to bytes, writes it and grows one pending rectangle;
 * Apply files that rectangle under a new version number in a ring of recent ones. A reader that
 * remembers the version it last saw passes it to ChangedSince for one rectangle covering what was
 * applied since. Painted pixels show in GetPixel at once, but are reported there only after Apply.
 */
#include "platform/engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// The nearest byte, halves away from zero, as lround gives it, without a call into the maths
// library for each channel of each pixel painted. A value that is not a number is 0.
std::uint8_t ToByte(float channel) {
    const float scaled = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
    // clamp passes a NaN through, and converting one to an integer is undefined.
    if (!(scaled >= 0.0f)) return 0;
    const auto whole = static_cast<std::uint8_t>(scaled);
    // Exact: the whole part is subtracted from a float of the same size.
    return scaled - static_cast<float>(whole) >= 0.5f ? static_cast<std::uint8_t>(whole + 1)
                                                      : whole;
}

float FromByte(std::uint8_t channel) {
    return static_cast<float>(channel) / 255.0f;
}

Rgba8 ToRgba8(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The remainder keeps the coordinate's sign, so repeating needs a second step: with size 8, -1
// gives -1 and then 7.
int WrapCoordinate(int coordinate, int size, TextureWrap wrap) {
    if (wrap == TextureWrap::Clamp) return std::clamp(coordinate, 0, size - 1);
    const int wrapped = coordinate % size;
    return wrapped < 0 ? wrapped + size : wrapped;
}

}  // namespace

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle's position must not stretch the result towards it.
    if (Empty()) return other;
    if (other.Empty()) return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

Texture::Texture(int width, int height, const Color& fill) : _width(width), _height(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a texture needs a positive width and height");
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   ToRgba8(fill));
}

std::size_t Texture::IndexOf(int x, int y) const {
    const auto column = static_cast<std::size_t>(WrapCoordinate(x, _width, _wrap));
    const auto row = static_cast<std::size_t>(WrapCoordinate(y, _height, _wrap));
    return row * static_cast<std::size_t>(_width) + column;
}

Color Texture::GetPixel(int x, int y) const {
    const Rgba8& pixel = _pixels[IndexOf(x, y)];
    return {FromByte(pixel.r), FromByte(pixel.g), FromByte(pixel.b), FromByte(pixel.a)};
}

void Texture::SetPixel(int x, int y, const Color& color) {
    const int column = WrapCoordinate(x, _width, _wrap);
    const int row = WrapCoordinate(y, _height, _wrap);
    _pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) +
            static_cast<std::size_t>(column)] = ToRgba8(color);
    Touch(column, row);
}

void Texture::SetPixels(int x, int y, int count, const Color& color) {
    if (count <= 0) return;
    const Rgba8 value = ToRgba8(color);
    const int row = WrapCoordinate(y, _height, _wrap);
    Rgba8* const line =
        _pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(_width);
    // A stretch of whole columns, first to last: its ends are all the changed area needs.
    const auto paint = [&](int first, int last) {
        std::fill(line + first, line + last + 1, value);
        Touch(first, row);
        Touch(last, row);
    };
    if (_wrap == TextureWrap::Repeat && count >= _width) {
        paint(0, _width - 1);
        return;
    }
    // Clamped, a run's columns only grow; repeated, one shorter than the row wraps at most once.
    const int first = WrapCoordinate(x, _width, _wrap);
    const int last = WrapCoordinate(x + count - 1, _width, _wrap);
    if (first <= last) {
        paint(first, last);
    } else {
        // The run passed the right edge: with width 8, x 6 and count 4, last is 9 % 8 = 1, so
        // columns 6 to 7 and 0 to 1 are painted. The pending rectangle then spans the whole row.
        paint(first, _width - 1);
        paint(0, last);
    }
}

void Texture::Fill(const Color& color) {
    std::fill(_pixels.begin(), _pixels.end(), ToRgba8(color));
    _pending = Whole();
}

void Texture::Touch(int column, int row) {
    if (_pending.Empty()) {
        _pending = {column, row, 1, 1};
        return;
    }
    if (column < _pending.x) {
        // The width needs the old left edge, so it changes before x: x 5 and width 3, touched at
        // 2, become width 6 and x 2, the right edge staying at 8.
        _pending.width += _pending.x - column;
        _pending.x = column;
    } else if (column >= _pending.x + _pending.width) {
        _pending.width = column - _pending.x + 1;
    }
    if (row < _pending.y) {
        _pending.height += _pending.y - row;
        _pending.y = row;
    } else if (row >= _pending.y + _pending.height) {
        _pending.height = row - _pending.y + 1;
    }
}

void Texture::Apply() {
    ++_version;
    // Overwrites the entry from kRememberedApplies versions ago. With nothing painted, an empty
    // rectangle is stored.
    _changes[_version % kRememberedApplies] = {_version, _pending};
    _pending = {};
}

PixelRect Texture::ChangedSince(std::uint64_t version) const {
    if (version >= _version) return {};
    // Some of the entries needed are overwritten by now, so only the whole texture is sure to
    // cover the changes. At a difference of exactly kRememberedApplies they are all still there.
    if (_version - version > kRememberedApplies) return Whole();
    PixelRect changed;
    for (std::uint64_t v = version + 1; v <= _version; ++v)
        changed = changed.Union(_changes[v % kRememberedApplies].rect);
    return changed;
}

}  // namespace engine
