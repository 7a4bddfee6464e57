#include "construction/roof/RoofStageGuide.h"

#include "construction/roof/RoofStage.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

// Near enough to the middle of a ghost: the tool's collider reaches further.
constexpr float kReach = 0.05f;

}  // namespace

FingerTarget RoofStageGuide::NextFingerTarget(float deltaSeconds) {
    if (_stage == nullptr || _cursor == nullptr) return FingerTarget::Wait();
    for (const PlaneRoof* plane : _stage->_planes) {
        const engine::BoxCollider* ghost = plane->_collider;
        if (plane->Complete() || ghost == nullptr || !ghost->Enabled()) continue;
        const glm::vec3 middle = ghost->GetTransform().TransformPoint(ghost->Center());
        // Right over the middle of the ghost, so the tool's reach takes it however thin.
        bool arrived = false;
        return _steering.Toward(GetEngine(), *_cursor, middle, deltaSeconds, kReach, arrived);
    }
    // Every ghost is taken: the pieces are coming in.
    return FingerTarget::Lift();
}
