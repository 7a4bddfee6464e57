#include "sdk/tarvel/TarvelStorage.h"

#include <memory>

#include "sdk/core/Utils/DebouncedSave.h"
#include "sdk/core/Utils/Storage.h"
#include "sdk/core/Utils/StoredDocument.h"
#include "sdk/tarvel/QueueDocumentWriter.h"

namespace KorvexSdk::Tarvel {
namespace {

struct StorageState {
    EventsQueue _events;
    UserPropsQueue _userProps;
    QueueDocumentWriter _eventsWriter{std::string(TarvelStorage::kEventsDataStore)};
    QueueDocumentWriter _userPropsWriter{std::string(TarvelStorage::kUserPropsStore)};
    // Each change of a queue is followed by its own write.
    Core::Utils::DebouncedSave _saveEvents{TarvelStorage::kSaveDelayMs, TarvelStorage::WriteEvents};
    Core::Utils::DebouncedSave _saveUserProps{TarvelStorage::kSaveDelayMs,
                                              TarvelStorage::WriteUserProps};
};

std::unique_ptr<StorageState>& State() {
    static std::unique_ptr<StorageState> state = std::make_unique<StorageState>();
    return state;
}

// Loads a queue and gives its writer the same members: the stored text when it was read,
// none when it was set aside.
template <typename Queue, typename Read>
void Load(std::string_view key, Queue& queue, QueueDocumentWriter& writer, Read read) {
    auto text = std::make_shared<const std::string>(Core::Utils::Storage::GetString(key));
    const bool loaded = Core::Utils::LoadStoredDocument(
        key, *text, [&](const std::string& stored) { queue = read(stored); },
        [&] { queue.Clear(); });
    if (loaded && !text->empty()) {
        writer.Seed(std::move(text));
    } else {
        writer.Clear();
    }
}

}  // namespace

void TarvelStorage::Initialize() {
    StorageState& state = *State();
    Load(kEventsDataStore, state._events, state._eventsWriter, EventsFromDocument);
    Load(kUserPropsStore, state._userProps, state._userPropsWriter, UserPropsFromDocument);
}

const EventsQueue& TarvelStorage::Events() {
    return State()->_events;
}

const UserPropsQueue& TarvelStorage::UserProps() {
    return State()->_userProps;
}

std::string TarvelStorage::PushEvent(std::string key, Data::EventData eventData) {
    StorageState& state = *State();
    std::string used = state._events.Push(std::move(key), std::move(eventData));
    state._eventsWriter.Append(used, EventMemberText(used, state._events.Entries().back().second));
    state._saveEvents.Request();
    return used;
}

std::string TarvelStorage::PushUserProp(std::string key, Data::UserPropData userProp) {
    StorageState& state = *State();
    std::string used = state._userProps.Push(std::move(key), std::move(userProp));
    state._userPropsWriter.Append(
        used, UserPropMemberText(used, state._userProps.Entries().back().second));
    state._saveUserProps.Request();
    return used;
}

void TarvelStorage::RemoveEvents(const std::vector<std::string>& keys) {
    StorageState& state = *State();
    state._events.Remove(keys);
    state._eventsWriter.Remove(keys);
    state._saveEvents.Request();
}

void TarvelStorage::RemoveUserProps(const std::vector<std::string>& keys) {
    StorageState& state = *State();
    state._userProps.Remove(keys);
    state._userPropsWriter.Remove(keys);
    state._saveUserProps.Request();
}

void TarvelStorage::RemoveEvent(const std::string& key) {
    RemoveEvents({key});
}

void TarvelStorage::RemoveUserProp(const std::string& key) {
    RemoveUserProps({key});
}

void TarvelStorage::WriteEvents() {
    StorageState& state = *State();
    state._eventsWriter.Write(state._events.Size());
}

void TarvelStorage::WriteUserProps() {
    StorageState& state = *State();
    state._userPropsWriter.Write(state._userProps.Size());
}

void TarvelStorage::ResetForTests() {
    State() = std::make_unique<StorageState>();
}

}  // namespace KorvexSdk::Tarvel
