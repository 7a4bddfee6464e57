/*
 * Multiplying the step on the right turns the object about its local axes.
 */
#include "ui/presentation/AnimationRotate.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"

void AnimationRotate::Update() {
    engine::Transform& transform = GetTransform();
    // With the defaults this is one degree about y, so 60 degrees a second at 60 frames.
    const glm::quat step(glm::radians(_pivotRotate * _speedRotate));
    transform.SetLocalRotation(transform.LocalRotation() * step);
}
