/*
 * Connects a component to its object and the engine: lookups go through the owning object, and
 * enabling or routine calls are passed on to the engine.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

Engine& Component::GetEngine() const {
    return _gameObject->GetEngine();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && IsAlive() && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    // Before Awake, or under an inactive object, just the flag changes and no OnEnable or
    // OnDisable is called.
    if (!_awakened || !_gameObject->ActiveInHierarchy()) return;
    if (enabled) {
        GetEngine().EnableComponent(*this);
    } else {
        GetEngine().DisableComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's address is the owner key that StopAllRoutines uses later.
    return GetEngine().Routines().Start(std::move(routine), this, Watch());
}

void Component::StopAllRoutines() {
    GetEngine().Routines().StopAll(this);
}

}  // namespace engine
