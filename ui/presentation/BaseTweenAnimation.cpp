/*
 * Play passes straight to Animation, which derived classes override; here it does nothing.
 */
#include "ui/presentation/BaseTweenAnimation.h"

void BaseTweenAnimation::Play(engine::Transform& subject, Callback callback) {
    Animation(subject, std::move(callback));
}

void BaseTweenAnimation::Animation(engine::Transform&, Callback) {}
