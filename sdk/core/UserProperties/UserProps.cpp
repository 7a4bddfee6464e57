#include "sdk/core/UserProperties/UserProps.h"

#include <utility>

namespace KorvexSdk::Core::UserProperties {

void UserProps::Initialize() {
    _userProperties = UserPropsStorage::GetUserProperties();
    // Events tracked before the stored counters were read count on top of them.
    const EventCountersMap trackedBefore = std::exchange(_eventCounters, {});
    _eventCounters = UserPropsStorage::GetEventsCounters();
    for (const auto& [eventName, count] : trackedBefore) {
        _eventCounters[eventName] += count;
    }
    _initialized = true;
    if (!trackedBefore.empty()) {
        UserPropsStorage::SaveEventsCounters(_eventCounters);
    }
}

void UserProps::SetUserProperty(const std::string& name, Json value) {
    _userProperties[name] = std::move(value);
    UserPropsStorage::SaveUserProperties(_userProperties);
}

void UserProps::TrackEvent(const std::string& eventName) {
    ++_eventCounters[eventName];
    // Before Initialize the stored counters are not read yet: saving would overwrite them.
    if (_initialized) {
        UserPropsStorage::SaveEventsCounters(_eventCounters);
    }
}

}  // namespace KorvexSdk::Core::UserProperties
