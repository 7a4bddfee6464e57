#pragma once

#include "platform/engine/GameObject.h"

namespace content::models {

// A cartoon hand in a white glove with an orange cuff, pointing its forefinger down: the
// tutorial's hand. About 0.45 m tall; the fingertip is on its parent's origin, the cuff above.
engine::GameObject& Hand(engine::GameObject& parent);

// A flat orange ring on its parent's origin, 1 across, lying in the xz plane: where a hand
// presses, or the path it circles along.
engine::GameObject& HintRing(engine::GameObject& parent, float tube);

// An orange arrowhead 0.1 m long pointing along its parent's +y, its middle on the origin.
engine::GameObject& HintArrow(engine::GameObject& parent);

}  // namespace content::models
