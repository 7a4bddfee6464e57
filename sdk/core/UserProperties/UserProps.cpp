/*
 * Changes the maps in memory at once and passes the whole map to a debounced save that reads it
 * later, so this object must outlive a pending write.
 */
#include "sdk/core/UserProperties/UserProps.h"

namespace KorvexSdk::Core::UserProperties {

// Call it before the first change: it replaces both maps, dropping what they held.
void UserProps::Initialize() {
    _userProperties = UserPropsStorage::GetUserProperties();
    _eventCounters = UserPropsStorage::GetEventsCounters();
}

void UserProps::SetUserProperty(const std::string& name, Json value) {
    _userProperties[name] = std::move(value);
    UserPropsStorage::SaveUserProperties(_userProperties);
}

void UserProps::TrackEvent(const std::string& eventName) {
    ++_eventCounters[eventName];
    UserPropsStorage::SaveEventsCounters(_eventCounters);
}

}  // namespace KorvexSdk::Core::UserProperties
