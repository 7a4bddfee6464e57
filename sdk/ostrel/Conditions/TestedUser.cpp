/*
 * Joins device and user data into the one snapshot that conditions are tested against.
 */
#include "sdk/ostrel/Conditions/TestedUser.h"

namespace KorvexSdk::Ostrel::Conditions {

Core::Json PropertyMap(const Core::Json& deviceProperties, const Core::Json& userProperties) {
    Core::Json map = deviceProperties;
    for (const auto& [name, value] : userProperties.items()) {
        // A null user value replaces the device's as well: SegmentChecker then sees the property
        // as set, but no comparison fits it.
        map[name] = value;
    }
    return map;
}

TestedUser TestedUser::Of(Core::DeviceProperties::DeviceProps& deviceProps,
                          const Core::UserProperties::UserProps& userProps) {
    return {PropertyMap(deviceProps.GetPropsDictionary(), userProps.UserProperties()),
            userProps.EventCounters()};
}

}  // namespace KorvexSdk::Ostrel::Conditions
