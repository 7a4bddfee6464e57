#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/tween/Tween.h"

namespace engine {

class Transform;

// The common tweens of a transform's pose, in world or local space. Each belongs to the
// transform's object: it stops, untouched, when the object is destroyed, and
// TweenRunner::KillAll(&object) ends it. Rotations interpolate quaternions, so they turn the
// shortest way.
Tween TweenPosition(Transform& transform, const glm::vec3& to, float seconds);
Tween TweenLocalPosition(Transform& transform, const glm::vec3& to, float seconds);
Tween TweenRotation(Transform& transform, const glm::quat& to, float seconds);
Tween TweenLocalRotation(Transform& transform, const glm::quat& to, float seconds);
Tween TweenLocalScale(Transform& transform, const glm::vec3& to, float seconds);

}  // namespace engine
