#include "construction/door/DoorPaintGuide.h"

#include "construction/door/DoorCoat.h"
#include "construction/door/DoorPainting.h"

FingerTarget DoorPaintGuide::NextFingerTarget(float) {
    if (_painting == nullptr || _painting->_coat == nullptr || !_painting->ColorChosen())
        return FingerTarget::Wait();
    // From where the finger's last bare cell was, so the strokes sweep on across the door
    // instead of jumping about.
    const std::optional<glm::vec3> bare = _painting->_coat->NearestBare(_last);
    if (!bare) return FingerTarget::Lift();
    _last = *bare;
    return FingerTarget::HoldAt(*bare);
}
