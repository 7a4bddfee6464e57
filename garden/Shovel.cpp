#include "garden/Shovel.h"

#include "platform/engine/animation/Animator.h"

void Shovel::RunDigAnimation(std::function<void()> callbackDigAnimation) {
    if (_proccesAnimation) return;
    _callBackDigAnimation = std::move(callbackDigAnimation);
    _proccesAnimation = true;
    if (_animator != nullptr) _animator->SetTrigger("Dig");
}

void Shovel::DigComplete() {
    _proccesAnimation = false;
    // Taken out first: the action may ask for the next dig.
    const auto action = std::move(_callBackDigAnimation);
    _callBackDigAnimation = nullptr;
    if (action) action();
}
