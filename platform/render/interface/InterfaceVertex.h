#pragma once

#include <cstdint>
#include <glm/ext/vector_int2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace render {

// One corner of a drawn quad. Every field but `position`, `local` and `atlas` is the same
// at all corners of a quad; the shader reads them flat.
struct InterfaceVertex {
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left
    glm::vec2 local{0.0f};     // screen pixels from the element's centre, where sprites are drawn
    glm::vec2 halfSize{0.0f};  // half the element's rectangle, in screen pixels
    glm::vec4 color{1.0f};     // the graphic's tint
    glm::vec4 own{1.0f};       // the sprite's own colour, for a picture's own-colour layers
    glm::vec2 atlas{0.0f};     // glyph atlas texel, for letters
    float fillEdge = 0.0f;     // `local.x` beyond which nothing is drawn: the fill from the left
    float textShadow = 0.0f;   // strength of the soft shadow under a letter
    float texelPixels = 0.0f;  // screen pixels per atlas texel, for letters
    std::int32_t sprite = 0;   // a Sprite
    glm::ivec2 pictureLayers{0};  // a picture's first layer in the library and its layer count
};

}  // namespace render
