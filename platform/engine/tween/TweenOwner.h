#pragma once

#include <utility>

#include "platform/engine/lifetime/Handle.h"

namespace engine {

// The component or object a tween belongs to. The watch says whether it still exists:
// once it is gone, its tweens are dropped without touching it again. The key names the
// owner for TweenRunner::KillAll; it is compared, never dereferenced.
struct TweenOwner {
    TweenOwner(const void* ownerKey, LifeWatch ownerWatch)
        : key(ownerKey), watch(std::move(ownerWatch)) {}
    template <class T>
    TweenOwner(const Handle<T>& owner) : key(owner.RawUnchecked()), watch(owner.Watch()) {}

    const void* key;
    LifeWatch watch;
};

}  // namespace engine
