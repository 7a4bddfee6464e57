/*
 * Starts the arrival as a set of tweens that run side by side, one for the bob's strength, one for
 * the turn and one for each axis of the glide.
 */
#include "construction/foundation/PropArrival.h"

#include "platform/engine/Engine.h"
#include "platform/engine/tween/TransformTweens.h"

namespace {

// A tween of one coordinate of a local position.
engine::Tween MoveAxis(engine::TweenRunner& tweens, const engine::TweenOwner& owner,
                       engine::Transform* root, int axis, float end, float duration) {
    return tweens.To(
        owner, [root, axis] { return root->LocalPosition()[axis]; },
        [root, axis](float value) {
            // Reads the position afresh and changes one axis, so the tweens of the other axes keep
            // what they wrote.
            glm::vec3 position = root->LocalPosition();
            position[axis] = value;
            root->SetLocalPosition(position);
        },
        end, duration);
}

}  // namespace

void PlayPropArrival(engine::Component& prop, engine::Transform* rootAnim, float& floatingIntensity,
                     std::function<void()> arrived) {
    engine::TweenRunner& tweens = prop.GetEngine().Tweens();
    const engine::TweenOwner owner(prop.HandleOf<engine::Component>());
    // The tween keeps this address after the function returns, so the float must live as long as
    // the prop's tweens; Cement passes its own field.
    float* intensity = &floatingIntensity;
    tweens.To(
        owner, [intensity] { return *intensity; }, [intensity](float v) { *intensity = v; }, 1.0f,
        0.5f);
    if (rootAnim == nullptr) {
        arrived();
        return;
    }
    engine::Transform* root = rootAnim;
    engine::TweenLocalRotation(*root, glm::quat(1, 0, 0, 0), 0.5f).SetEase(engine::Ease::InOutQuad);
    // Only the x tween carries the callback, so it runs once, when the 0.5 s glide ends.
    MoveAxis(tweens, owner, root, 0, 0.0f, 0.5f)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete(std::move(arrived));
    MoveAxis(tweens, owner, root, 2, 0.0f, 0.5f).SetEase(engine::Ease::InOutQuad);
    // The hop goes up to 0.3 in 0.25 s and back to 0 in another 0.25 s, landing as the glide ends.
    tweens.CreateSequence(owner)
        .Append(MoveAxis(tweens, owner, root, 1, 0.3f, 0.25f).SetEase(engine::Ease::OutQuad))
        .Append(MoveAxis(tweens, owner, root, 1, 0.0f, 0.25f).SetEase(engine::Ease::InQuad));
}
