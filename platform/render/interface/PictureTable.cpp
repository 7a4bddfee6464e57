/*
 * Flattens the picture library into one list of texels, layers first and shapes after, with
 * indices stored as floats so the shader can jump from a layer to its shapes.
 */
#include "platform/render/interface/PictureTable.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

float AsFloat(int value) {
    return static_cast<float>(value);
}

}  // namespace

void PictureTable::Pack(const engine::PictureLibrary& pictures) {
    const auto& layers = pictures.Layers();
    const auto& shapes = pictures.Shapes();
    // With 10 layers the shapes start at texel 20, and a layer whose first shape is number 4
    // points to 20 + 3 * 4 = 32.
    const int shapeBase = 2 * static_cast<int>(layers.size());
    _texels.clear();
    for (const engine::PictureLayer& layer : layers) {
        _texels.push_back(layer.color);
        _texels.emplace_back(AsFloat(shapeBase + 3 * layer.shapes.first),
                             AsFloat(layer.shapes.count), layer.grow, layer.ownColor ? 1.0f : 0.0f);
    }
    for (const engine::PictureShape& shape : shapes) {
        const int flags =
            (shape.mirrored ? kPictureShapeMirrored : 0) | (shape.cuts ? kPictureShapeCuts : 0);
        // Storing cosine and sine spares the shader the trigonometry at each pixel.
        _texels.emplace_back(AsFloat(static_cast<int>(shape.kind)), AsFloat(flags),
                             std::cos(shape.turn), std::sin(shape.turn));
        _texels.emplace_back(shape.a, shape.b);
        _texels.emplace_back(shape.c, shape.radius, 0.0f);
    }
    // Pads the last row, as the upload reads whole rows: 300 texels become 512.
    const std::size_t whole = static_cast<std::size_t>(Size().x * Size().y);
    _texels.resize(whole, glm::vec4(0.0f));
}

glm::ivec2 PictureTable::Size() const {
    const int rows = std::max(1, (static_cast<int>(_texels.size()) + kRow - 1) / kRow);
    return {kRow, rows};
}

}  // namespace render
