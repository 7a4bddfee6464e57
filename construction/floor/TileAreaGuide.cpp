/*
 * Holds on to one waiting tile place and steers the cursor towards it, choosing the nearest again
 * once that place has been touched. While there is no target, or the cursor is inactive or below
 * full size, the finger lifts if held and otherwise waits.
 */
#include "construction/floor/TileAreaGuide.h"

#include "construction/floor/FloorTile.h"
#include "construction/floor/TileArea.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"

namespace {

// Near enough that the cursor touches the place.
constexpr float kReach = 0.1f;

bool Waiting(const FloorTile& tile) {
    return tile.Collider() != nullptr && tile.Collider()->Enabled();
}

}  // namespace

FingerTarget TileAreaGuide::NextFingerTarget(float deltaSeconds) {
    auto* area = GetComponent<TileArea>();
    auto* cursor = area != nullptr ? dynamic_cast<CustomGameCursor*>(area->_cursor) : nullptr;
    // A touched place stops waiting at once, while its tile is still in the air, so the finger
    // moves on without pausing for the landing.
    if (_target == nullptr || !Waiting(*_target)) {
        _target = nullptr;
        if (cursor != nullptr) {
            _target = NearestUntouched(area->Tiles(), cursor->GetTransform().Position(), Waiting);
        }
    }
    if (_target == nullptr || !cursor->IsActiveAndEnabled() ||
        cursor->GetTransform().LocalScale().x < 1.0f) {
        // Nothing left to sweep, or the cursor is still growing in.
        return GetEngine().GetInput().PointerHeld() ? FingerTarget::Lift() : FingerTarget::Wait();
    }
    bool arrived = false;
    return _steering.Toward(GetEngine(), *cursor, _target->GetTransform().Position(), deltaSeconds,
                            kReach, arrived);
}
