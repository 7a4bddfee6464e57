#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "sdk/core/Json.h"

namespace KorvexSdk::Core::UserProperties {

// Event name → how often it was tracked.
using EventCountersMap = std::map<std::string, int32_t>;

// The stored user properties and event counters. Each save writes the whole map 200 ms
// after the last of a burst of saves.
class UserPropsStorage {
public:
    static constexpr std::string_view kUserProperties = "USER_PROPERTIES";
    static constexpr std::string_view kEventsCounters = "EVENT_COUNTERS";
    static constexpr int32_t kSaveDelayMs = 200;

    // A damaged document is set aside (see StoredDocument) and reads as empty.
    static Json GetUserProperties();
    static EventCountersMap GetEventsCounters();
    // The map is read when the write happens, so it must outlive it.
    static void SaveUserProperties(const Json& map);
    static void SaveEventsCounters(const EventCountersMap& map);
};

}  // namespace KorvexSdk::Core::UserProperties
