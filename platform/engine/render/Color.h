#pragma once

#include <glm/glm.hpp>

namespace engine {

// A colour as shaders read it: red, green, blue and alpha as floats, 0 to 1 in range.
// Colours and four-component vectors are one type, so a shader value set as either reads as
// the other.
using Color = glm::vec4;

}  // namespace engine
