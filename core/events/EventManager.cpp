#include "core/events/EventManager.h"

#include "core/events/MissingEventManagerExeption.h"
#include "core/singletons/SoleInstance.h"
#include "platform/engine/Engine.h"

namespace MyUtilites {
namespace {

EventManager::EmissionObserver& Observer() {
    static EventManager::EmissionObserver observer;
    return observer;
}

}  // namespace

EventManager* EventManager::_instance = nullptr;

EventManager& EventManager::Instance() {
    if (_instance == nullptr) throw MissingEventManagerExeption();
    return *_instance;
}

void EventManager::Awake() {
    if (ClaimSoleInstance(_instance, *this)) _events.clear();
}

void EventManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void EventManager::StartListening(std::string_view name, const Listener& listener) {
    auto& events = Instance()._events;
    auto it = events.find(name);
    if (it == events.end()) it = events.emplace(std::string(name), ObjectEvent{}).first;
    it->second.Add(listener);
}

void EventManager::StopListening(std::string_view name, const Listener& listener) {
    if (_instance == nullptr) return;
    auto& events = _instance->_events;
    if (auto it = events.find(name); it != events.end()) it->second.Remove(listener);
}

void EventManager::EmitEvent(std::string_view name, const Payload& payload) {
    auto& events = Instance()._events;
    if (const EmissionObserver& observer = Observer()) observer(name, payload);
    if (auto it = events.find(name); it != events.end()) it->second.Invoke(payload);
}

void EventManager::SetEmissionObserver(EmissionObserver observer) {
    Observer() = std::move(observer);
}

}  // namespace MyUtilites
