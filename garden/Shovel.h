#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace engine {
class Animator;
}  // namespace engine

// The digging tool. A dig is one play of its animation ("Dig"); a request while one plays
// is dropped, and the action given runs when the animation reports its end.
class Shovel : public engine::Component {
public:
    void RunDigAnimation(std::function<void()> callbackDigAnimation);
    // Bound to the end of the dig animation.
    void DigComplete();
    bool Digging() const { return _proccesAnimation; }

    engine::Animator* _animator = nullptr;

private:
    std::function<void()> _callBackDigAnimation;
    bool _proccesAnimation = false;
};
