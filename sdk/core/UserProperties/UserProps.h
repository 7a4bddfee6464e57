#pragma once

#include <string>

#include "sdk/core/Json.h"
#include "sdk/core/UserProperties/UserPropsStorage.h"

namespace KorvexSdk::Core::UserProperties {

// The user's own properties and how often each analytics event was tracked, kept in the
// store for the life of the install.
class UserProps {
public:
    // Loads both maps from the store; events tracked before it are added to the stored
    // counters.
    void Initialize();
    void SetUserProperty(const std::string& name, Json value);
    // May come before Initialize: the tracker queues events from the start of the run.
    void TrackEvent(const std::string& eventName);

    // Property name → value (a JSON object).
    const Json& UserProperties() const { return _userProperties; }
    const EventCountersMap& EventCounters() const { return _eventCounters; }

private:
    Json _userProperties = Json::object();
    EventCountersMap _eventCounters;
    bool _initialized = false;
};

}  // namespace KorvexSdk::Core::UserProperties
