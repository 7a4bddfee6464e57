#include "sdk/tarvel/TarvelStorage.h"

#include <future>
#include <memory>
#include <optional>

#include "platform/store/SettingsStore.h"
#include "sdk/core/Runtime.h"
#include "sdk/core/Utils/DebouncedSave.h"
#include "sdk/core/Utils/Storage.h"
#include "sdk/core/Utils/StoredDocument.h"
#include "sdk/tarvel/QueueDocumentWriter.h"

namespace KorvexSdk::Tarvel {
namespace {

// A stored queue shorter than this is read where Initialize is called; a longer one (tens
// of thousands of entries, which take far longer than a frame to read) on a thread of its
// own, merged in front of what was pushed meanwhile once it is read.
constexpr size_t kLoadedInPlaceBytes = 256 * 1024;
constexpr int64_t kLoadPollMs = 4;

// A queue read from its stored text, with its members' texts for the document writer.
template <typename Queue>
struct ReadQueue {
    Queue queue;
    std::vector<QueueDocumentWriter::Member> members;
};

template <typename Queue, typename FromDocument, typename MemberText>
ReadQueue<Queue> Read(const std::string& text, FromDocument fromDocument, MemberText memberText) {
    ReadQueue<Queue> read{fromDocument(text), {}};
    read.members.reserve(read.queue.Size());
    for (const auto& [key, record] : read.queue.Entries()) {
        read.members.emplace_back(key, memberText(key, record));
    }
    return read;
}

// One stored queue: in memory, its document writer, its save and its load.
template <typename Queue>
struct StoredQueue {
    std::string_view key;
    Queue queue;
    QueueDocumentWriter writer;
    Core::Utils::DebouncedSave save;
    std::shared_ptr<const std::string> loadingText;
    std::optional<std::future<ReadQueue<Queue>>> loading;

    StoredQueue(std::string_view storeKey, void (*write)())
        : key(storeKey), writer(std::string(storeKey)), save(TarvelStorage::kSaveDelayMs, write) {}

    // Puts a read queue in front of what was pushed since, renaming a pushed key that the
    // read queue holds already, as a push would have.
    void Merge(ReadQueue<Queue> read) {
        for (const auto& [pushedKey, record] : queue.Entries()) {
            const std::string used = read.queue.Push(pushedKey, record);
            if (used != pushedKey) {
                writer.Remove({pushedKey});
                writer.Append(used, MemberTextOf(used, read.queue.Entries().back().second));
            }
        }
        queue = std::move(read.queue);
        writer.Prepend(std::move(read.members));
    }

    // Ends a load on its thread, waiting for it when wait is set; true once none runs.
    bool FinishLoad(bool wait) {
        if (!loading) {
            return true;
        }
        if (!wait && loading->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        std::optional<ReadQueue<Queue>> read;
        Core::Utils::LoadStoredDocument(
            key, *loadingText, [&](const std::string&) { read.emplace(loading->get()); }, [] {});
        loading.reset();
        loadingText.reset();
        if (read) {
            Merge(std::move(*read));
        }
        save.Request();  // what was pushed meanwhile was not written without the read queue
        return true;
    }

    static std::string MemberTextOf(const std::string& key,
                                    const typename Queue::Entry::second_type& record);
};

template <>
std::string StoredQueue<EventsQueue>::MemberTextOf(const std::string& key,
                                                   const Data::EventData& record) {
    return EventMemberText(key, record);
}

template <>
std::string StoredQueue<UserPropsQueue>::MemberTextOf(const std::string& key,
                                                      const Data::UserPropData& record) {
    return UserPropMemberText(key, record);
}

struct StorageState {
    StoredQueue<EventsQueue> _events{TarvelStorage::kEventsDataStore, TarvelStorage::WriteEvents};
    StoredQueue<UserPropsQueue> _userProps{TarvelStorage::kUserPropsStore,
                                           TarvelStorage::WriteUserProps};
    // The installation of the settings store the queues were loaded from; none before.
    std::optional<uint64_t> _loadedFrom;
};

// Kept by the runtime: a new runtime is a fresh process.
StorageState& State() {
    return Core::Runtime::State<StorageState>();
}

template <typename Queue, typename FromDocument, typename MemberText>
void Load(StoredQueue<Queue>& stored, FromDocument fromDocument, MemberText memberText) {
    std::shared_ptr<const std::string> text = Core::Utils::Storage::GetSharedString(stored.key);
    stored.queue.Clear();
    stored.writer.Clear();
    if (text->size() < kLoadedInPlaceBytes) {
        Core::Utils::LoadStoredDocument(
            stored.key, *text,
            [&](const std::string& document) {
                ReadQueue<Queue> read = Read<Queue>(document, fromDocument, memberText);
                stored.queue = std::move(read.queue);
                stored.writer.Prepend(std::move(read.members));
            },
            [&] { stored.queue.Clear(); });
        return;
    }
    stored.loadingText = text;
    stored.loading = std::async(std::launch::async, [text, fromDocument, memberText] {
        return Read<Queue>(*text, fromDocument, memberText);
    });
}

// Merges finished loads on the main thread; a clean exit waits for them, so that its saves
// never write a queue without its stored entries.
void PollLoads() {
    Core::Runtime::MainScheduler().AfterOrAtExit(kLoadPollMs, [] {
        StorageState& state = State();
        const bool wait = Core::Runtime::MainScheduler().IsExiting();
        const bool events = state._events.FinishLoad(wait);
        const bool userProps = state._userProps.FinishLoad(wait);
        if (!events || !userProps) {
            PollLoads();
        }
    });
}

}  // namespace

void TarvelStorage::Initialize() {
    StorageState& state = State();
    state._loadedFrom = platform::SettingsGeneration();
    Load(state._events, EventsFromDocument, EventMemberText);
    Load(state._userProps, UserPropsFromDocument, UserPropMemberText);
    if (IsLoading()) {
        PollLoads();
    }
}

bool TarvelStorage::IsInitialized() {
    return State()._loadedFrom == platform::SettingsGeneration();
}

bool TarvelStorage::IsLoading() {
    const StorageState& state = State();
    return state._events.loading.has_value() || state._userProps.loading.has_value();
}

const EventsQueue& TarvelStorage::Events() {
    return State()._events.queue;
}

const UserPropsQueue& TarvelStorage::UserProps() {
    return State()._userProps.queue;
}

std::string TarvelStorage::PushEvent(std::string key, Data::EventData eventData) {
    auto& stored = State()._events;
    std::string used = stored.queue.Push(std::move(key), std::move(eventData));
    stored.writer.Append(used, EventMemberText(used, stored.queue.Entries().back().second));
    // Written now, not after the save delay, and left to the store's next flush: progress
    // the game saves after the event that reports it goes to the disk in the same
    // transaction. While the queue loads the load's end writes it.
    if (!stored.loading) {
        stored.writer.Write(stored.queue.Size(), false);
    }
    return used;
}

std::string TarvelStorage::PushUserProp(std::string key, Data::UserPropData userProp) {
    auto& stored = State()._userProps;
    std::string used = stored.queue.Push(std::move(key), std::move(userProp));
    stored.writer.Append(used, UserPropMemberText(used, stored.queue.Entries().back().second));
    stored.save.Request();
    return used;
}

void TarvelStorage::RemoveEvents(const std::vector<std::string>& keys) {
    auto& stored = State()._events;
    stored.queue.Remove(keys);
    stored.writer.Remove(keys);
    stored.save.Request();
}

void TarvelStorage::RemoveUserProps(const std::vector<std::string>& keys) {
    auto& stored = State()._userProps;
    stored.queue.Remove(keys);
    stored.writer.Remove(keys);
    stored.save.Request();
}

void TarvelStorage::RemoveEvent(const std::string& key) {
    RemoveEvents({key});
}

void TarvelStorage::RemoveUserProp(const std::string& key) {
    RemoveUserProps({key});
}

// While a queue loads, its document is not written: it would lack the stored entries. The
// load's end asks for the write.
void TarvelStorage::WriteEvents() {
    auto& stored = State()._events;
    if (!stored.loading) {
        stored.writer.Write(stored.queue.Size());
    }
}

void TarvelStorage::WriteUserProps() {
    auto& stored = State()._userProps;
    if (!stored.loading) {
        stored.writer.Write(stored.queue.Size());
    }
}

}  // namespace KorvexSdk::Tarvel
