/*
 * Keeps the bus's shared state, one instance pointer and one observer, and leads a registration
 * from its name to its channel. StartListening throws when there is no instance, whereas
 * StopListening then does nothing, so that a component torn down after the bus can still
 * unsubscribe.
 */
#include "core/events/EventManager.h"

#include "core/events/MissingEventManagerExeption.h"
#include "core/singletons/SoleInstance.h"
#include "platform/engine/Engine.h"

namespace MyUtilites {

EventManager* EventManager::_instance = nullptr;
EventManager::EmissionObserver EventManager::_observer;

void EventManager::ThrowMissing() {
    throw MissingEventManagerExeption();
}

void EventManager::Awake() {
    if (ClaimSoleInstance(_instance, *this)) _events.Clear();
}

void EventManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance in use.
    if (_instance == this) _instance = nullptr;
}

void EventManager::StartListening(std::string_view name, const Listener& listener) {
    Instance()._events.FindOrAdd(name).Add(listener);
}

void EventManager::StopListening(std::string_view name, const Listener& listener) {
    if (_instance == nullptr) return;
    // Find, not FindOrAdd: dropping a listener must not create a channel for a name nobody
    // listened to.
    if (ObjectEvent* listeners = _instance->_events.Find(name)) listeners->Remove(listener);
}

void EventManager::SetEmissionObserver(EmissionObserver observer) {
    _observer = std::move(observer);
}

}  // namespace MyUtilites
