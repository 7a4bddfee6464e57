/*
 * Interpolates two camera views; `t` is not clamped, so values above 1 carry past `to`.
 */
#include "platform/engine/camera/CameraState.h"

namespace engine {

CameraState Mix(const CameraState& from, const CameraState& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
            from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t};
}

}  // namespace engine
