#include "construction/fence/FenceGuide.h"

#include "construction/fence/Fence.h"
#include "construction/fence/FenceComposite.h"
#include "construction/fence/FenceManager.h"
#include "input/CustomGameCursor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

// Near enough that the tool touches the ghost.
constexpr float kReach = 0.15f;

bool Standing(const Fence& fence) {
    return fence._collider != nullptr && fence._collider->Enabled();
}

}  // namespace

Fence* NearestStandingSection(const FenceManager& manager, const glm::vec3& from) {
    Fence* nearest = nullptr;
    for (const FenceComposite* run : manager.Runs()) {
        Fence* candidate = NearestUntouched(run->Fences(), from, Standing);
        if (candidate == nullptr) continue;
        if (nearest == nullptr || glm::distance(candidate->GetTransform().Position(), from) <
                                      glm::distance(nearest->GetTransform().Position(), from)) {
            nearest = candidate;
        }
    }
    return nearest;
}

FingerTarget FenceGuide::NextFingerTarget(float deltaSeconds) {
    auto* manager = GetComponent<FenceManager>();
    auto* cursor = manager != nullptr ? dynamic_cast<CustomGameCursor*>(manager->_cursor) : nullptr;
    if (cursor == nullptr || manager->SelfCompleted() || !cursor->IsActiveAndEnabled()) {
        return GetEngine().GetInput().PointerHeld() ? FingerTarget::Lift() : FingerTarget::Wait();
    }
    if (_target == nullptr || !Standing(*_target)) {
        _target = NearestStandingSection(*manager, cursor->GetTransform().Position());
    }
    if (_target == nullptr) return FingerTarget::Wait();
    bool arrived = false;
    return _steering.Toward(GetEngine(), *cursor, _target->GetTransform().Position(), deltaSeconds,
                            kReach, arrived);
}
