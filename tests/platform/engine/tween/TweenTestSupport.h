#pragma once

#include "platform/engine/lifetime/Handle.h"
#include "platform/engine/tween/TweenOwner.h"
#include "platform/engine/tween/TweenValue.h"

namespace engine::test {

// A value under animation, with a count of the writes it received.
template <TweenValue T>
struct Animated {
    T value{};
    int writes = 0;

    TweenGetter<T> Getter() {
        return [this] { return value; };
    }
    TweenSetter<T> Setter() {
        return [this](T next) {
            value = next;
            ++writes;
        };
    }
};

// Stands in for the component a tween belongs to.
struct FakeOwner {
    Lifetime life;
    TweenOwner Self() const { return {this, life.Watch()}; }
};

}  // namespace engine::test
