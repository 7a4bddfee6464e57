#pragma once

#include <glm/ext/vector_int2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/engine/ui/PictureLibrary.h"

namespace render {

// Flags of a shape's first texel, as the interface shader reads them.
inline constexpr int kPictureShapeMirrored = 1;
inline constexpr int kPictureShapeCuts = 2;

// The picture library as the texels of a float texture, for the interface shader: two per
// layer, from the first (colour and opacity; first shape's texel, shape count, growth, own
// colour), then three per shape (kind, flags, cosine and sine of the turn; a and b; c and
// radius). Rows are kRow texels wide; a layer's texel is twice its index in the library.
class PictureTable {
public:
    static constexpr int kRow = 256;

    void Pack(const engine::PictureLibrary& pictures);

    const std::vector<glm::vec4>& Texels() const { return _texels; }
    // Whole rows, and never empty, so that the texture always exists.
    glm::ivec2 Size() const;

private:
    std::vector<glm::vec4> _texels;
};

}  // namespace render
