/*
 * Decides the finger's next move from the phase's state: slide towards the ghost while the current
 * item hangs on the cursor, otherwise lift, or wait if already up. It changes nothing in the
 * phase; the item itself notices when it is near enough to snap.
 */
#include "construction/interior/InteriorGuide.h"

#include "construction/interior/Interior.h"
#include "construction/interior/ItemInterior.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"

namespace {

// Well inside the snap distance.
constexpr float kReach = 0.1f;

}  // namespace

FingerTarget InteriorGuide::NextFingerTarget(float deltaSeconds) {
    const auto* interior = GetComponent<Interior>();
    auto* cursor =
        interior != nullptr ? dynamic_cast<CustomGameCursor*>(interior->_cursor) : nullptr;
    const ItemInterior* item = interior != nullptr ? interior->CurrentActiveItem() : nullptr;
    // The parent check tells carrying from the other stages: an item still waiting for a choice,
    // or already snapped, is not under the cursor.
    const bool carried = cursor != nullptr && item != nullptr && interior->Placing() &&
                         item->GetTransform().Parent() == &cursor->GetTransform() &&
                         item->Shadow().renderShadow != nullptr;
    if (!carried) {
        return GetEngine().GetInput().PointerHeld() ? FingerTarget::Lift() : FingerTarget::Wait();
    }
    bool arrived = false;
    return _steering.Toward(GetEngine(), *cursor,
                            item->Shadow().renderShadow->GetTransform().Position(), deltaSeconds,
                            kReach, arrived);
}
