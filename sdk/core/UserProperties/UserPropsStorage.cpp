#include "sdk/core/UserProperties/UserPropsStorage.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include "sdk/core/Runtime.h"
#include "sdk/core/Utils/DebounceDispatcher.h"
#include "sdk/core/Utils/Storage.h"
#include "sdk/core/Utils/StoredDocument.h"

namespace KorvexSdk::Core::UserProperties {
namespace {

using Utils::DebounceDispatcher;

struct Dispatchers {
    DebounceDispatcher _upUpdatesDispatcher{UserPropsStorage::kSaveDelayMs};
    DebounceDispatcher _ecUpdatesDispatcher{UserPropsStorage::kSaveDelayMs};
};

// Kept by the runtime: a new runtime is a fresh process.
Dispatchers& State() {
    return Runtime::State<Dispatchers>();
}

}  // namespace

Json UserPropsStorage::GetUserProperties() {
    Json properties = Json::object();
    Utils::LoadStoredDocument(
        kUserProperties,
        [&](const std::string& text) { properties = Utils::ParseObjectText(text); },
        [&] { properties = Json::object(); });
    return properties;
}

EventCountersMap UserPropsStorage::GetEventsCounters() {
    EventCountersMap counters;
    Utils::LoadStoredDocument(
        kEventsCounters,
        [&](const std::string& text) {
            const Json document = Utils::ParseObjectText(text);
            for (const auto& [name, count] : document.items()) {
                // 2147483647 is the highest count accepted; 2147483648 throws, and the counters
                // read before it are cleared as well.
                if (!count.is_number_integer() ||
                    count.get<int64_t>() > std::numeric_limits<int32_t>::max() ||
                    count.get<int64_t>() < std::numeric_limits<int32_t>::min()) {
                    throw std::runtime_error("the count of \"" + name +
                                             "\" is not a 32-bit integer");
                }
                counters[name] = count.get<int32_t>();
            }
        },
        [&] { counters.clear(); });
    return counters;
}

void UserPropsStorage::SaveUserProperties(const Json& map) {
    State()._upUpdatesDispatcher.Dispatch(DebounceDispatcher::MakeAction(
        [&map] { Utils::Storage::WriteDocument(kUserProperties, CompactText(map)); }));
}

void UserPropsStorage::SaveEventsCounters(const EventCountersMap& map) {
    State()._ecUpdatesDispatcher.Dispatch(DebounceDispatcher::MakeAction(
        [&map] { Utils::Storage::WriteDocument(kEventsCounters, CompactText(Json(map))); }));
}

}  // namespace KorvexSdk::Core::UserProperties
