#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SoleInstance.h"
#include "platform/log/Log.h"

// Base of the single-instance services that live in one scene: the instance is found in
// the scene, or made there, the first time it is asked for, and kept by the engine until
// it is destroyed with its scene.
template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (T* instance = engine::SoleInstance<T>::Find()) return *instance;
        engine::Engine& engine = *engine::Engine::Current();
        const auto found = engine.FindObjectsOfType<T>();
        T* instance = nullptr;
        if (!found.empty()) {
            instance = found.front();
            if (found.size() > 1) {
                platform::Log::Error("There is more than one " +
                                     engine::ReadableTypeName(typeid(T)) + " in the scene.");
            }
        } else {
            instance = &engine.CreateObject(engine::ReadableTypeName(typeid(T))).AddComponent<T>();
        }
        engine::SoleInstance<T>::Claim(*instance);
        return *instance;
    }

    void OnDestroy() override { engine::SoleInstance<T>::Release(static_cast<T&>(*this)); }
};
