#pragma once

#include <memory>
#include <unordered_set>
#include <vector>
#include "core/events/EventNames.h"
#include "core/events/Subscription.h"

#include "core/events/Payload.h"
#include "platform/engine/Component.h"

class Fence;

namespace engine {
class Material;
}

// A run of fence sections, one stretch of fence: complete when its last section has popped
// up, which it announces with "FENCE_COMPOSITE_COMPLETE".
class FenceComposite : public engine::Component {
public:
    void Init();
    void OnCompleteFence(Fence* fence);
    bool Complete() const { return _selfComplete; }

    // Builds the ghosts of every section beneath it.
    void CreateShadow(const std::shared_ptr<engine::Material>& shadowMaterial);

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Fence*>& Fences() const { return _fences; }

private:
    void OnFenceComplete(const MyUtilites::Payload& payload);

    std::vector<Fence*> _fences;
    // This run's sections, to tell its completions from those of other runs.
    std::unordered_set<const Fence*> _cash;
    bool _selfComplete = false;
    MyUtilites::Subscription _onFenceComplete =
        MyUtilites::On<&FenceComposite::OnFenceComplete>(this, EventNames::FENCE_COMPLETE);
};
