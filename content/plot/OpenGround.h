#pragma once

#include <vector>

#include "content/models/GroundRect.h"

namespace content {

using models::GroundRect;

// The ground of `site` that none of `covered` lies on, as rectangles that do not overlap:
// the site cut along every edge of the covered rectangles, its open cells joined back into
// strips along x, and strips of one width into longer ones along z.
std::vector<GroundRect> OpenGround(const GroundRect& site, const std::vector<GroundRect>& covered);

}  // namespace content
