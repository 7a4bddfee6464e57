#include "sdk/tarvel/TarvelStorage.h"

#include <memory>

#include "sdk/core/Utils/DebouncedSave.h"
#include "sdk/core/Utils/Storage.h"
#include "sdk/core/Utils/StoredDocument.h"

namespace KorvexSdk::Tarvel {
namespace {

struct StorageState {
    EventsQueue _events;
    UserPropsQueue _userProps;
    // Each change of a queue is followed by its own write.
    Core::Utils::DebouncedSave _saveEvents{TarvelStorage::kSaveDelayMs, TarvelStorage::WriteEvents};
    Core::Utils::DebouncedSave _saveUserProps{TarvelStorage::kSaveDelayMs,
                                              TarvelStorage::WriteUserProps};
};

std::unique_ptr<StorageState>& State() {
    static std::unique_ptr<StorageState> state = std::make_unique<StorageState>();
    return state;
}

void SaveEvents() {
    State()->_saveEvents.Request();
}

void SaveUserProps() {
    State()->_saveUserProps.Request();
}

}  // namespace

void TarvelStorage::Initialize() {
    StorageState& state = *State();
    Core::Utils::LoadStoredDocument(
        kEventsDataStore,
        [&](const std::string& text) { state._events = EventsFromDocument(text); },
        [&] { state._events.Clear(); });
    Core::Utils::LoadStoredDocument(
        kUserPropsStore,
        [&](const std::string& text) { state._userProps = UserPropsFromDocument(text); },
        [&] { state._userProps.Clear(); });
}

const EventsQueue& TarvelStorage::Events() {
    return State()->_events;
}

const UserPropsQueue& TarvelStorage::UserProps() {
    return State()->_userProps;
}

std::string TarvelStorage::PushEvent(std::string key, Data::EventData eventData) {
    std::string used = State()->_events.Push(std::move(key), std::move(eventData));
    SaveEvents();
    return used;
}

std::string TarvelStorage::PushUserProp(std::string key, Data::UserPropData userProp) {
    std::string used = State()->_userProps.Push(std::move(key), std::move(userProp));
    SaveUserProps();
    return used;
}

void TarvelStorage::RemoveEvents(const std::vector<std::string>& keys) {
    State()->_events.Remove(keys);
    SaveEvents();
}

void TarvelStorage::RemoveUserProps(const std::vector<std::string>& keys) {
    State()->_userProps.Remove(keys);
    SaveUserProps();
}

void TarvelStorage::RemoveEvent(const std::string& key) {
    RemoveEvents({key});
}

void TarvelStorage::RemoveUserProp(const std::string& key) {
    RemoveUserProps({key});
}

void TarvelStorage::WriteEvents() {
    Core::Utils::Storage::SetString(kEventsDataStore,
                                    Core::CompactText(EventsDocument(State()->_events)));
}

void TarvelStorage::WriteUserProps() {
    Core::Utils::Storage::SetString(kUserPropsStore,
                                    Core::CompactText(UserPropsDocument(State()->_userProps)));
}

void TarvelStorage::ResetForTests() {
    State() = std::make_unique<StorageState>();
}

}  // namespace KorvexSdk::Tarvel
