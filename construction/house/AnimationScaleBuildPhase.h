#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/phases/BuildPhase.h"
#include "platform/engine/tween/Ease.h"

// Grows objects into view: each of `_objectsToScale` goes from `_fromScale` to `_toScale`
// over `_timeanimation`. The phase ends when the last one has grown, or at once with
// `_atOnceCompleted`.
class AnimationScaleBuildPhase : public BuildPhase {
public:
    void Init(const PhaseCallback& onCompleteCallback) override;

    std::vector<engine::Transform*> _objectsToScale;
    glm::vec3 _fromScale{0.0f};
    glm::vec3 _toScale{1.0f};
    bool _atOnceCompleted = false;
    float _timeanimation = 1.0f;
    engine::Ease _typeanimation = engine::Ease::OutBounce;
};
