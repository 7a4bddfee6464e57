#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

// Base of the single-instance services that live in one scene: the instance is found in
// the scene, or made there, the first time it is asked for.
template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        if (_instance == nullptr) {
            engine::Engine& engine = *engine::Engine::Current();
            const auto found = engine.FindObjectsOfType<T>();
            if (!found.empty()) {
                _instance = found.front();
                if (found.size() > 1) {
                    platform::Log::Error("There is more than one " +
                                         engine::ReadableTypeName(typeid(T)) + " in the scene.");
                }
            } else {
                _instance =
                    &engine.CreateObject(engine::ReadableTypeName(typeid(T))).AddComponent<T>();
            }
        }
        return *_instance;
    }

    void OnDestroy() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    inline static T* _instance = nullptr;
};
