/*
 * Flattens what four providers collected into one JSON object for the SDK. Initialize fills the
 * providers; the getters then read what those hold, while the attribution id is asked from the
 * installed getter at each call.
 */
#include "sdk/core/DeviceProperties/DeviceProps.h"

namespace KorvexSdk::Core::DeviceProperties {

Json ToJson(const std::optional<std::string>& value) {
    return value ? Json(*value) : Json();
}

Task<void> DeviceProps::Initialize() {
    _environment.CollectProps();
    _locale.CollectProps();
    // Both tasks start as they are called, so the geolocation request is already under way while
    // the ids are awaited. An error from either is rethrown at its co_await.
    Task<void> ids = _device.CollectProps();
    Task<void> geo = _geo.CollectProps();
    co_await ids;
    co_await geo;
}

void DeviceProps::SetAttributionIdGetter(AttributionIdGetter getter) {
    _attributionIdGetter = std::move(getter);
}

std::string DeviceProps::GetAttributionId() const {
    if (!_attributionIdGetter) {
        return {};
    }
    return _attributionIdGetter().value_or(std::string());
}

Json DeviceProps::GetPropsDictionary() {
    Json props = Json::object();
    props["app_version"] = ToJson(GetAppVersion());
    props["device_type"] = ToJson(GetDeviceType());
    props["device_vendor"] = ToJson(GetDeviceVendor());
    props["os"] = ToJson(GetOS());
    props["os_version"] = ToJson(GetOSVersion());
    props["idfa"] = ToJson(GetIDFA());
    props["idfv"] = ToJson(GetIDFV());
    props["idfm"] = ToJson(GetIDFM());
    // A plain string, so a missing id appears as "" here and not as null.
    props["attribution_id"] = GetAttributionId();
    props["device_country"] = ToJson(GetDeviceCountryCode());
    props["device_locale"] = ToJson(GetDeviceLocaleCode());
    props["geo_city"] = ToJson(GetCity());
    props["geo_country"] = ToJson(GetCountry());
    return props;
}

}  // namespace KorvexSdk::Core::DeviceProperties
