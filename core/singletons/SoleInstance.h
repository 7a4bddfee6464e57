#pragma once

#include "platform/engine/Engine.h"

namespace MyUtilites {

// The rule of the services that exist once per process and are made by a scene: the first
// to wake becomes the instance and survives scene changes; a later one destroys its own
// object at once. Returns whether `self` is the instance.
template <class T>
bool ClaimSoleInstance(T*& instance, T& self) {
    engine::Engine& engine = self.GetEngine();
    if (instance != nullptr) {
        engine.DestroyImmediate(self.GetGameObject());
        return false;
    }
    instance = &self;
    engine.DontDestroyOnLoad(self.GetGameObject());
    return true;
}

}  // namespace MyUtilites
