/*
 * Builds tweens that move one value of a transform's pose. Each public function supplies a getter
 * and a setter for its value, and TweenOf wraps them in closures and hands them to the engine's
 * tween runner with the object's handle as owner. Playback then calls the getter once, when the
 * tween starts, and the setter on its steps.
 */
#include "platform/engine/tween/TransformTweens.h"

#include "platform/engine/Engine.h"

namespace engine {
namespace {

// A tween of one of the transform's values, read and written through its members.
template <class T>
Tween TweenOf(Transform& transform, const T& to, float seconds, T (*get)(const Transform&),
              void (*set)(Transform&, const T&)) {
    GameObject& object = transform.GetGameObject();
    // The closures keep this bare pointer beyond the call. Playback checks the owner before it
    // calls either of them, which is why the owner must be the transform's own object.
    Transform* target = &transform;
    return object.GetEngine().Tweens().To(
        object.GetHandle(), [target, get] { return get(*target); },
        [target, set](T value) { set(*target, value); }, to, seconds);
}

}  // namespace

Tween TweenPosition(Transform& transform, const glm::vec3& to, float seconds) {
    // T is spelled out because it can't be deduced from a lambda; once it is given, the
    // captureless lambdas convert to function pointers.
    return TweenOf<glm::vec3>(
        transform, to, seconds, [](const Transform& t) { return t.Position(); },
        [](Transform& t, const glm::vec3& v) { t.SetPosition(v); });
}

Tween TweenLocalPosition(Transform& transform, const glm::vec3& to, float seconds) {
    return TweenOf<glm::vec3>(
        transform, to, seconds, [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); });
}

Tween TweenRotation(Transform& transform, const glm::quat& to, float seconds) {
    return TweenOf<glm::quat>(
        transform, to, seconds, [](const Transform& t) { return t.Rotation(); },
        [](Transform& t, const glm::quat& r) { t.SetRotation(r); });
}

Tween TweenLocalRotation(Transform& transform, const glm::quat& to, float seconds) {
    return TweenOf<glm::quat>(
        transform, to, seconds, [](const Transform& t) { return t.LocalRotation(); },
        [](Transform& t, const glm::quat& r) { t.SetLocalRotation(r); });
}

// Each step writes the whole vector, so two scale tweens running on one transform overwrite each
// other even if they differ in a single axis.
Tween TweenLocalScale(Transform& transform, const glm::vec3& to, float seconds) {
    return TweenOf<glm::vec3>(
        transform, to, seconds, [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); });
}

}  // namespace engine
