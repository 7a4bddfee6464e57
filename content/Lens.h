#pragma once

#include "platform/engine/Curve.h"

namespace content {

// The field of view (degrees, vertical) every phase's camera gets for a screen of a given
// height-to-width ratio.
engine::Curve AspectToFieldOfView();

}  // namespace content
