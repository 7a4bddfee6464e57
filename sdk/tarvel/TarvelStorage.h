#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/tarvel/TarvelDocuments.h"

namespace KorvexSdk::Tarvel {

// The queues of events and user properties waiting for delivery, in memory and in the
// store. A pushed event is written to the store at once, so that an event is as durable as
// whatever the game flushes after it; every other change of a queue (a user property, a
// delivered batch leaving) is followed, 500 ms later, by a write of that whole queue. Both
// keep the stored format of every earlier install; the document is joined off the main
// thread (QueueDocumentWriter), so a long backlog costs the frame nothing of its size, and
// one of more than QueueDocumentWriter::kWaitedEntries reaches the store a few
// milliseconds after its push.
class TarvelStorage {
public:
    static constexpr std::string_view kEventsDataStore = "TARVEL/ED";
    static constexpr std::string_view kUserPropsStore = "TARVEL/UP";
    static constexpr int32_t kSaveDelayMs = 500;

    // Loads both queues from the store; a damaged document is set aside (see
    // StoredDocument) and its queue starts empty. A long stored queue is read on a thread of
    // its own: until IsLoading ends, the queue holds only what was pushed since, and the
    // stored entries are then put in front of them.
    static void Initialize();
    // Initialize has run on the settings store installed now.
    static bool IsInitialized();
    static bool IsLoading();

    static const EventsQueue& Events();
    static const UserPropsQueue& UserProps();

    // Put "0" in front of a key that is taken until it is free; return the key used.
    static std::string PushEvent(std::string key, Data::EventData eventData);
    static std::string PushUserProp(std::string key, Data::UserPropData userProp);
    static void RemoveEvents(const std::vector<std::string>& keys);
    static void RemoveUserProps(const std::vector<std::string>& keys);
    static void RemoveEvent(const std::string& key);
    static void RemoveUserProp(const std::string& key);

    // Write a whole queue as it stands now: what the debounced saves run. A long queue
    // reaches the store a few milliseconds later.
    static void WriteEvents();
    static void WriteUserProps();
};

}  // namespace KorvexSdk::Tarvel
