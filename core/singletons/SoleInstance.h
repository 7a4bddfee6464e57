#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/SoleInstance.h"

namespace MyUtilites {

// The rule of the services that exist once per process and are made by a scene: the first
// to wake becomes the instance and survives scene changes; a later one destroys its own
// object at once. Returns whether `self` is the instance. The instance is kept by the
// engine (engine::SoleInstance), and given up with ReleaseSoleInstance when it is destroyed.
template <class T>
bool ClaimSoleInstance(T& self) {
    engine::Engine& engine = self.GetEngine();
    if (!engine::SoleInstance<T>::Claim(self)) {
        engine.DestroyImmediate(self.GetGameObject());
        return false;
    }
    engine.DontDestroyOnLoad(self.GetGameObject());
    return true;
}

template <class T>
void ReleaseSoleInstance(T& self) {
    engine::SoleInstance<T>::Release(self);
}

}  // namespace MyUtilites
