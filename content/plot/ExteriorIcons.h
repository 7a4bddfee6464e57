#pragma once

#include <string>

#include "content/models/Openings.h"

namespace engine {
class PictureLibrary;
}

namespace content {

// The menu picture of a window-and-door style, added to `pictures` under the name it returns:
// a window in the style's frame colour, with its cross bars and shutters if it has them.
std::string ExteriorIcon(engine::PictureLibrary& pictures, models::OpeningStyle style);

}  // namespace content
