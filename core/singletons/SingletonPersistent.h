#pragma once

#include "core/singletons/SoleInstance.h"
#include "platform/engine/Engine.h"

// Base of the single-instance services that survive scene changes: the first instance wins
// and is kept; a later one destroys its own object at once, so it never starts.
// Derived classes put their own wake-up work in OnAwake, which only the winner runs, and
// their own clean-up in OnRelease: the instance is let go here whatever a derived class
// does. The engine keeps the instance, so a later engine in the same process starts with
// none.
template <class T>
class SingletonPersistent : public engine::Component {
public:
    static T* Instance() { return engine::SoleInstance<T>::Find(); }

    void Awake() final {
        if (MyUtilites::ClaimSoleInstance(static_cast<T&>(*this))) OnAwake();
    }
    void OnDestroy() final {
        OnRelease();
        MyUtilites::ReleaseSoleInstance(static_cast<T&>(*this));
    }

protected:
    virtual void OnAwake() {}
    virtual void OnRelease() {}
};
