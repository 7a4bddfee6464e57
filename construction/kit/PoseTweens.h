#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/tween/TweenRunner.h"

// Tweens of a transform's pose, owned by a component so that they stop with it.
namespace pose_tweens {

inline engine::Tween ScaleTo(engine::Component& owner, engine::Transform& target,
                             const glm::vec3& to, float seconds) {
    engine::Transform* t = &target;
    return owner.GetEngine().Tweens().To(
        owner.HandleOf<engine::Component>(), [t] { return t->LocalScale(); },
        [t](glm::vec3 s) { t->SetLocalScale(s); }, to, seconds);
}

inline engine::Tween MoveTo(engine::Component& owner, engine::Transform& target,
                            const glm::vec3& to, float seconds) {
    engine::Transform* t = &target;
    return owner.GetEngine().Tweens().To(
        owner.HandleOf<engine::Component>(), [t] { return t->Position(); },
        [t](glm::vec3 p) { t->SetPosition(p); }, to, seconds);
}

// Quaternion interpolation turns the shortest way.
inline engine::Tween RotateTo(engine::Component& owner, engine::Transform& target,
                              const glm::quat& to, float seconds) {
    engine::Transform* t = &target;
    return owner.GetEngine().Tweens().To(
        owner.HandleOf<engine::Component>(), [t] { return t->Rotation(); },
        [t](glm::quat r) { t->SetRotation(r); }, to, seconds);
}

}  // namespace pose_tweens
