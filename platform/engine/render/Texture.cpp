#include "platform/engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

float FromByte(std::uint8_t channel) {
    return static_cast<float>(channel) / 255.0f;
}

Rgba8 ToRgba8(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

int WrapCoordinate(int coordinate, int size, TextureWrap wrap) {
    if (wrap == TextureWrap::Clamp) return std::clamp(coordinate, 0, size - 1);
    const int wrapped = coordinate % size;
    return wrapped < 0 ? wrapped + size : wrapped;
}

}  // namespace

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
    _pixels[IndexOf(x, y)] = ToRgba8(color);
}

void Texture::Fill(const Color& color) {
    std::fill(_pixels.begin(), _pixels.end(), ToRgba8(color));
}

}  // namespace engine
