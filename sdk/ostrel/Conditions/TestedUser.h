#pragma once

#include "sdk/core/DeviceProperties/DeviceProps.h"
#include "sdk/core/Json.h"
#include "sdk/core/UserProperties/UserProps.h"

namespace KorvexSdk::Ostrel::Conditions {

// What conditions are tested against: the device properties with the user's own properties
// copied over them, and how often each analytics event was tracked. Taken once per
// activation, so every condition of it sees the same user.
struct TestedUser {
    Core::Json Properties = Core::Json::object();
    Core::UserProperties::EventCountersMap EventCounters;

    static TestedUser Of(Core::DeviceProperties::DeviceProps& deviceProps,
                         const Core::UserProperties::UserProps& userProps);
};

// The device property map with every user property copied over it: a user property of the
// same name replaces the device's.
Core::Json PropertyMap(const Core::Json& deviceProperties, const Core::Json& userProperties);

}  // namespace KorvexSdk::Ostrel::Conditions
