#pragma once

#include <memory>
#include <vector>
#include "core/events/EventNames.h"
#include "core/events/Subscription.h"

#include "core/events/Payload.h"
#include "core/phases/BuildPhase.h"

class FenceComposite;

namespace engine {
class Material;
}

// The fence phase: the player steers the fence tool along the ghosts of every run beneath
// it; it ends, with "FENCE_FULL_COMPLETE" once, when every run is complete.
class FenceManager : public BuildPhaseCursor {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;
    // Every run is complete (so also when there is none).
    bool Complete();
    void OnCompleteFenceComposite(FenceComposite* fence);

    // Builds the ghosts of every section beneath it with `_shadowMaterial`.
    void CreateShadow();

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<FenceComposite*>& Runs() const { return _fences; }

    std::shared_ptr<engine::Material> _shadowMaterial;

private:
    void OnCompositeComplete(const MyUtilites::Payload& payload);
    // Ends the phase the first time every run is found complete; true once it has.
    bool TryFinish();
    engine::Routine WatchCompletion();

    std::vector<FenceComposite*> _fences;
    bool _didEventEndPhase = false;
    MyUtilites::Subscription _onCompositeComplete =
        MyUtilites::On<&FenceManager::OnCompositeComplete>(this,
                                                           EventNames::FENCE_COMPOSITE_COMPLETE);
};
