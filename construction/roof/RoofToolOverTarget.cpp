#include "construction/roof/RoofToolOverTarget.h"

#include "construction/kit/TargetHighlight.h"
#include "construction/roof/PlaneRoof.h"
#include "construction/roof/ToolRoof.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"

void RoofToolOverTarget::Update() {
    if (_tool == nullptr || _highlight == nullptr) return;
    const bool painting = GetEngine().GetInput().PointerHeld() && _tool->LastHit().has_value();
    _highlight->SetOverTarget(painting || OverGhost());
}

bool RoofToolOverTarget::OverGhost() const {
    const glm::vec3 at = _tool->GetTransform().Position();
    for (const PlaneRoof* piece : _pieces) {
        const engine::BoxCollider* ghost = piece->_collider;
        if (ghost == nullptr || !ghost->Enabled() || !ghost->GetGameObject().ActiveInHierarchy())
            continue;
        const engine::Bounds box = ghost->WorldBounds();
        // The tool's column runs from high above down past the walls: only across counts.
        if (at.x >= box.min.x - _margin && at.x <= box.max.x + _margin &&
            at.z >= box.min.z - _margin && at.z <= box.max.z + _margin) {
            return true;
        }
    }
    return false;
}
