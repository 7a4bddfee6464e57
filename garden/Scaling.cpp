/*
 * Runs one scale change as a tween that reads and writes the target's local scale.
 */
#include "garden/Scaling.h"

#include "platform/engine/Engine.h"

void BounceScale(engine::Component& owner, engine::Transform& target, const glm::vec3& to,
                 float seconds, std::function<void()> done) {
    // The tween keeps this bare pointer, so the target must last as long as the tween.
    engine::Transform* scaled = &target;
    auto tween = owner.GetEngine().Tweens().To(
        owner.HandleOf<engine::Component>(), [scaled] { return scaled->LocalScale(); },
        [scaled](glm::vec3 scale) { scaled->SetLocalScale(scale); }, to, seconds);
    tween.SetEase(engine::Ease::InOutBounce);
    if (done) tween.OnComplete(std::move(done));
}
