#include "core/events/EventManager.h"

#include "core/events/MissingEventManagerExeption.h"
#include "core/singletons/SoleInstance.h"
#include "platform/engine/Engine.h"

namespace MyUtilites {

EventManager::EmissionObserver EventManager::_observer;

void EventManager::ThrowMissing() {
    throw MissingEventManagerExeption();
}

void EventManager::Awake() {
    if (ClaimSoleInstance(*this)) _events.Clear();
}

void EventManager::OnDestroy() {
    ReleaseSoleInstance(*this);
}

void EventManager::StartListening(std::string_view name, const Listener& listener) {
    Instance()._events.FindOrAdd(name).Add(listener);
}

void EventManager::StopListening(std::string_view name, const Listener& listener) {
    EventManager* instance = engine::SoleInstance<EventManager>::Find();
    if (instance == nullptr) return;
    if (ObjectEvent* listeners = instance->_events.Find(name)) listeners->Remove(listener);
}

void EventManager::SetEmissionObserver(EmissionObserver observer) {
    _observer = std::move(observer);
}

}  // namespace MyUtilites
