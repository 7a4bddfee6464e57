#pragma once

#include <memory>

#include "platform/engine/assert/Assert.h"

namespace engine {

// Shared knowledge of whether an engine object still exists. Every object and component
// owns one; handles, listeners, routines and tweens watch it and stop touching their
// target once it has been destroyed.
class LifeWatch {
public:
    LifeWatch() = default;
    bool Alive() const { return _alive != nullptr && *_alive; }
    // The flag itself, valid while this watch is kept: for a holder that reads it on a hot
    // path without the null check (null for a watch of nothing).
    const bool* Flag() const { return _alive.get(); }

private:
    friend class Lifetime;
    explicit LifeWatch(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}
    std::shared_ptr<const bool> _alive;
};

class Lifetime {
public:
    Lifetime() : _alive(std::make_shared<bool>(true)) {}
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    void End() { *_alive = false; }
    bool Alive() const { return *_alive; }
    LifeWatch Watch() const { return LifeWatch(_alive); }

private:
    std::shared_ptr<bool> _alive;
};

// A non-owning reference to an engine object or component that knows when its target is
// gone: Get() returns null from the moment the target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target, LifeWatch watch) : _target(target), _watch(std::move(watch)) {
        if (_target == nullptr) _watch = {};
    }
    template <class U>
    Handle(const Handle<U>& other) : _target(other.RawUnchecked()), _watch(other.Watch()) {}

    T* Get() const { return _watch.Alive() ? _target : nullptr; }
    // Following a handle needs a live target; Get() is the way to ask whether it has one.
    T* operator->() const { return Followed(); }
    T& operator*() const { return *Followed(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    const LifeWatch& Watch() const { return _watch; }
    T* RawUnchecked() const { return _target; }

private:
    T* Followed() const {
        T* target = Get();
        ENGINE_ASSERT(target != nullptr, "a handle was followed to a destroyed or missing target");
        return target;
    }

    T* _target = nullptr;
    LifeWatch _watch;
};

}  // namespace engine
