#pragma once

#include <vector>

#include "core/phases/BuildPhase.h"

class AnimationCameraFullBuild;

// The plot's last phase: the camera flies past the finished house, confetti fires after
// `_delayEnableConfetti` and stops 5 s later, and the phase ends 2 s after it began,
// whatever is still flying.
class FinalView : public BuildPhase {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;

    float _delayEnableConfetti = 1.0f;
    std::vector<engine::GameObject*> _confetti;
    AnimationCameraFullBuild* _camAnimation = nullptr;

private:
    engine::Routine Confetti();
    engine::Routine EndLater();
};
