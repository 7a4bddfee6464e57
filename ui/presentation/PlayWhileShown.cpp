#include "ui/presentation/PlayWhileShown.h"

#include <utility>

#include "platform/engine/GameObject.h"

void PlayWhileShown::SetTween(engine::TweenRef tween) {
    _tween = std::move(tween);
    if (!GetGameObject().ActiveInHierarchy()) _tween.Pause();
}

void PlayWhileShown::OnEnable() {
    _tween.Play();
}

void PlayWhileShown::OnDisable() {
    _tween.Pause();
}
