#pragma once

#include "core/phases/LivePhase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/progress/IJobProgress.h"
#include "ui/tutor/BaseTutor.h"

namespace testing_support {

namespace detail {

inline BaseTutor* ShownHintUnder(const engine::Transform& at) {
    for (const auto& component : at.GetGameObject().Components()) {
        auto* tutor = dynamic_cast<BaseTutor*>(component.get());
        if (tutor != nullptr && tutor->IsAlive() && tutor->Shown()) return tutor;
    }
    for (const engine::Transform* child : at.Children()) {
        if (BaseTutor* found = ShownHintUnder(*child)) return found;
    }
    return nullptr;
}

}  // namespace detail

// The hint shown now for the job being worked: a tutor under the deepest live phase's object
// whose picture is on screen, else under the live phases above it; none when none shows.
inline BaseTutor* ShownHint() {
    BaseTutor* shown = nullptr;
    for (BuildPhase* phase = LiveTopPhase(); IsLivePhase(phase);
         phase = phase->CurrentNodePhase()) {
        if (BaseTutor* found = detail::ShownHintUnder(phase->GetTransform())) shown = found;
    }
    return shown;
}

// The live job's progress, as the on-screen display reads it, or none.
inline const IJobProgress* LiveJobProgress() {
    return LiveComponent<IJobProgress>();
}

}  // namespace testing_support
