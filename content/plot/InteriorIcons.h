#pragma once

#include <string>

#include "content/models/Furniture.h"

namespace engine {
class PictureLibrary;
}

namespace content {

// The menu picture of a piece of furniture in `color`, added to `pictures` (once per kind;
// the colour travels in the name it returns, after '#').
std::string FurnitureIcon(engine::PictureLibrary& pictures, models::FurnitureKind kind,
                          const engine::Color& color);

}  // namespace content
