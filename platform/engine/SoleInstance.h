#pragma once

#include "platform/engine/Engine.h"

namespace engine {

// The one way this code base keeps a component of which there is one: the engine holds the
// slot of each such kind, so the instance lives and dies with its engine, and a new engine
// starts with none (a test needs nothing but a fresh engine).
//
// The rule: the first component of the kind to claim the slot holds it until it releases
// it, normally when it is destroyed; a later one's claim fails, and it decides what it does
// then (most destroy themselves).
template <class T>
class SoleInstance {
public:
    // The instance in the running engine (Engine::Current), or null without either.
    static T* Find() {
        Engine* engine = Engine::Current();
        return engine != nullptr ? Slot(*engine) : nullptr;
    }

    // Whether `self` holds the slot of its engine now (it did already, or it was free).
    static bool Claim(T& self) {
        T*& slot = Slot(self.GetEngine());
        if (slot == nullptr) slot = &self;
        return slot == &self;
    }
    // Gives the slot up, if `self` holds it.
    static void Release(T& self) {
        T*& slot = Slot(self.GetEngine());
        if (slot == &self) slot = nullptr;
    }

private:
    struct Held {
        T* instance = nullptr;
    };
    static T*& Slot(Engine& engine) { return engine.Service<Held>().instance; }
};

}  // namespace engine
