/*
 * Moves the virtual camera from start to end with a per-frame routine. Init places the camera and
 * then calls StartAnimation, which flies only when all three references are set.
 */
#include "construction/house/AnimationCameraFullBuild.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/VirtualCamera.h"

void AnimationCameraFullBuild::Init() {
    if (_virtualCam != nullptr && _startpoint != nullptr) {
        _virtualCam->GetTransform().SetPosition(_startpoint->Position());
    }
    StartAnimation();
}

void AnimationCameraFullBuild::StartAnimation() {
    if (_virtualCam == nullptr || _startpoint == nullptr || _endPoint == nullptr) return;
    StartRoutine(Fly());
}

engine::Routine AnimationCameraFullBuild::Fly() {
    const double started = GetEngine().GetTime().TimeSinceStart();
    for (;;) {
        const auto elapsed = static_cast<float>(GetEngine().GetTime().TimeSinceStart() - started);
        // The floor keeps a zero duration from dividing by zero. With 6 s, 3 s elapsed gives 0.5,
        // the midpoint.
        const float t = elapsed / std::max(_timeMove, 1e-4f);
        _virtualCam->GetTransform().SetPosition(
            glm::mix(_startpoint->Position(), _endPoint->Position(), std::clamp(t, 0.0f, 1.0f)));
        // Tested after the move, so the clamped final step has already put the camera exactly on
        // the end point.
        if (t > 1.0f) co_return;
        co_await engine::WaitForFrames{1};
    }
}
