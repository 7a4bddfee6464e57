#pragma once

#include "core/singletons/SoleInstance.h"
#include "platform/engine/Engine.h"

// Base of the single-instance services that survive scene changes: the first instance wins
// and is kept; a later one destroys its own object at once, so it never starts.
// Derived classes put their own wake-up work in OnAwake, which only the winner runs, and
// their own clean-up in OnRelease: the instance is let go here whatever a derived class
// does, so a later engine in the same process never finds a destroyed one.
template <class T>
class SingletonPersistent : public engine::Component {
public:
    static T* Instance() { return _instance; }

    void Awake() final {
        if (MyUtilites::ClaimSoleInstance(_instance, static_cast<T&>(*this))) OnAwake();
    }
    void OnDestroy() final {
        OnRelease();
        if (_instance == this) _instance = nullptr;
    }

protected:
    virtual void OnAwake() {}
    virtual void OnRelease() {}

private:
    inline static T* _instance = nullptr;
};
