#include "sdk/tarvel/Tarvel.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/log/Log.h"
#include "sdk/core/Assert.h"
#include "sdk/core/Async/Delay.h"
#include "sdk/core/Korvex.h"
#include "sdk/core/Runtime.h"
#include "sdk/tarvel/TarvelApi.h"
#include "sdk/tarvel/TarvelStorage.h"

namespace KorvexSdk::Tarvel {
namespace {

using Core::Json;
using Core::Task;

struct TarvelState {
    int32_t _collectingErrorsCounter = 0;
    bool _collectingRunning = false;
    // Also serves as the initialised flag: IsInitialized tests it for null.
    std::unique_ptr<TarvelApi> _api;
};

// Kept by the runtime: a new runtime is a fresh process.
TarvelState& State() {
    return Core::Runtime::State<TarvelState>();
}

constexpr int64_t kLoadWaitMs = 4;

// Entries of the same millisecond get equal text here; QueueMap::Push tells them apart by putting
// zeros in front.
std::string KeyOf(int64_t unixMs) {
    return std::to_string(unixMs);
}

// A stored queue entry holds a value two levels into its document, which is read back no
// deeper than kMaxJsonDepth.
constexpr int kMaxStoredValueDepth = Core::kMaxJsonDepth - 2;

// Why a value cannot be queued: the stored queue could not read it back, and one such
// entry would set the whole queue aside at the next start. Empty when it can.
std::string UnstorableReason(const Json& value) {
    if (Core::NestingDepth(value, kMaxStoredValueDepth) > kMaxStoredValueDepth) {
        return "it nests deeper than " + std::to_string(kMaxStoredValueDepth) + " levels";
    }
    return {};
}

std::string UnstorableParamsReason(const Json& params) {
    // Null passes as no parameters; an array is refused even when shallow.
    if (!params.is_object() && !params.is_null()) {
        return std::string("its parameters are ") + params.type_name() + ", not an object";
    }
    return UnstorableReason(params);
}

// The oldest entries of a queue, at most a batch of them, and their keys.
template <typename T>
std::vector<T> Snapshot(const QueueMap<T>& queue, std::vector<std::string>& keys) {
    // Copies instead of moving, so the entries stay queued while their request runs. With 1200
    // queued and none added, three accepted cycles take 500, 500 and 200. keys must come in empty,
    // as it is appended to.
    const size_t count = std::min<size_t>(queue.Size(), Tarvel::MaxEntriesPerRequest);
    std::vector<T> records;
    records.reserve(count);
    keys.reserve(count);
    for (auto entry = queue.Entries().begin(); records.size() < count; ++entry) {
        keys.push_back(entry->first);
        records.push_back(entry->second);
    }
    return records;
}

// One job of a cycle: true when the batch was accepted.
Task<bool> Deliver(Task<void> request) {
    // An exception derived from std::exception becomes false, so one queue's failed request does
    // not end the cycle or the loop.
    try {
        co_await request;
        co_return true;
    } catch (const std::exception& error) {
        platform::Log::Info(error.what());
        co_return false;
    }
}

Task<bool> DeliverEvents(TarvelApi& api) {
    std::vector<std::string> keys;
    const std::vector<Data::EventData> events = Snapshot(TarvelStorage::Events(), keys);
    const bool accepted = co_await Deliver(api.TryCollectEvents(events));
    // Removal goes by key, since entries may have been pushed during the await; those stay behind
    // for a later cycle.
    if (accepted) {
        TarvelStorage::RemoveEvents(keys);
    }
    co_return accepted;
}

Task<bool> DeliverUserProps(TarvelApi& api) {
    std::vector<std::string> keys;
    const std::vector<Data::UserPropData> props = Snapshot(TarvelStorage::UserProps(), keys);
    const bool accepted = co_await Deliver(api.TryCollectUserProps(props));
    if (accepted) {
        TarvelStorage::RemoveUserProps(keys);
    }
    co_return accepted;
}

}  // namespace

void Tarvel::Initialize() {
    if (!Core::Korvex::IsInitialized()) {
        platform::Log::Error("Tarvel require KorvexSdk initialization");
        return;
    }
    TarvelState& state = State();
    if (state._api) {
        platform::Log::Warning("Tarvel already initialized");
        return;
    }
    if (!TarvelStorage::IsInitialized()) {
        TarvelStorage::Initialize();
    }
    state._api =
        std::make_unique<TarvelApi>(Core::Korvex::Token(), Core::Korvex::Settings().CollectorUrl);
    SetUserProperty("__last_session__", Core::Runtime::NowUnixMs());
    Core::Runtime::MainScheduler().Spawn(RunDataCollecting());
}

bool Tarvel::IsInitialized() {
    return State()._api != nullptr;
}

void Tarvel::TrackEvent(const std::string& eventName, Json eventParams) {
    KORVEX_ASSERT(!eventName.empty(), "an event was tracked without a name");
    if (const std::string reason = UnstorableParamsReason(eventParams); !reason.empty()) {
        platform::Log::Error("Event \"" + eventName + "\" is not tracked: " + reason);
        return;
    }
    // Queued before the tracker starts too: a session that ends before the SDK is ready
    // still keeps its events, each with its own time, for the next launch to send.
    if (!TarvelStorage::IsInitialized()) {
        TarvelStorage::Initialize();
    }
    const int64_t t = Core::Runtime::NowUnixMs();
    TarvelStorage::PushEvent(KeyOf(t), {eventName, std::move(eventParams), t});
    Core::Korvex::UserProps().TrackEvent(eventName);
}

void Tarvel::SetUserProperty(const std::string& propName, Json propValue) {
    KORVEX_ASSERT(!propName.empty(), "a user property was set without a name");
    if (!IsInitialized()) {
        platform::Log::Warning("Tarvel is not initialized; user property \"" + propName +
                               "\" is not set");
        return;
    }
    if (TarvelApi::IsReservedUserPropertyName(propName)) {
        platform::Log::Error("User property name \"" + propName +
                             "\" is reserved for a device property; it is not set");
        return;
    }
    if (const std::string reason = UnstorableReason(propValue); !reason.empty()) {
        platform::Log::Error("User property \"" + propName + "\" is not set: " + reason);
        return;
    }
    const int64_t t = Core::Runtime::NowUnixMs();
    TarvelStorage::PushUserProp(KeyOf(t), {propName, propValue});
    Core::Korvex::UserProps().SetUserProperty(propName, std::move(propValue));
}

int32_t Tarvel::CollectingErrorsCounter() {
    return State()._collectingErrorsCounter;
}

int64_t Tarvel::NextWaitMs() {
    const int32_t steps = std::min(std::max(State()._collectingErrorsCounter, 0), MaxIntervalSteps);
    return int64_t{CollectingInterval} * (1 + steps);
}

Task<void> Tarvel::RunDataCollecting() {
    State()._collectingRunning = true;
    // The stored entries go before anything tracked since, so the first cycle waits for them.
    while (TarvelStorage::IsLoading()) {
        co_await Core::Delay(kLoadWaitMs);
    }
    while (State()._collectingRunning) {
        co_await CollectData();
        co_await Core::Delay(NextWaitMs());
    }
}

Task<bool> Tarvel::CollectData() {
    TarvelState& state = State();
    std::optional<Task<bool>> eventsJob;
    std::optional<Task<bool>> userPropsJob;
    if (!TarvelStorage::Events().Empty()) {
        eventsJob.emplace(DeliverEvents(*state._api));
    }
    // User properties carry the device's location: they wait for its lookup, while events,
    // which do not, go at once.
    if (!TarvelStorage::UserProps().Empty() &&
        !Core::Korvex::DeviceProps().IsGeolocationPending()) {
        userPropsJob.emplace(DeliverUserProps(*state._api));
    }
    bool succeeded = true;
    if (eventsJob) {
        succeeded = co_await *eventsJob && succeeded;
    }
    if (userPropsJob) {
        succeeded = co_await *userPropsJob && succeeded;
    }
    if (succeeded) {
        state._collectingErrorsCounter = 0;
    } else {
        ++state._collectingErrorsCounter;
    }
    co_return succeeded;
}

}  // namespace KorvexSdk::Tarvel
