#pragma once

#include <array>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;

// Behaviour attached to an object. The engine calls the lifecycle operations below in the
// order written down in Engine.h; game code overrides them and never calls them itself.
// They are public so that the engine can see at compile time which per-step operations a
// class overrides, and schedule only those.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Its Start has run: only then do steps, pointer and trigger callbacks reach it.
    bool HasStarted() const { return _started; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component: it runs at once up to its first wait, and
    // stops for good when this component is destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    Handle<T> HandleOf() {
        return Handle<T>(static_cast<T*>(this), Watch());
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The pointer went down on this object's collider, and later up again.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    // Another collider began, kept or ended touching a trigger of this object (once per
    // physics step).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentList;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awakened = false;
    bool _started = false;
    bool _startQueued = false;
    bool _onEnableCalled = false;  // between OnEnable and OnDisable
    bool _destroyed = false;
    unsigned _callbacks = 0;                // which per-step operations the class overrides
    std::array<int, 3> _slots{-1, -1, -1};  // positions in the engine's per-step lists
};

// Which per-step operations a component class overrides, found at compile time so that
// components without them cost nothing per frame.
enum StepCallback : unsigned {
    kFixedUpdate = 1u << 0,
    kUpdate = 1u << 1,
    kLateUpdate = 1u << 2,
};

template <class T>
constexpr unsigned StepCallbacksOf() {
    unsigned flags = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        flags |= kFixedUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        flags |= kUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        flags |= kLateUpdate;
    }
    return flags;
}

}  // namespace engine
