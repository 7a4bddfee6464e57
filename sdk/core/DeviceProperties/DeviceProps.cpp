#include "sdk/core/DeviceProperties/DeviceProps.h"

#include "sdk/core/Async/Delay.h"

namespace KorvexSdk::Core::DeviceProperties {

Json ToJson(const std::optional<std::string>& value) {
    return value ? Json(*value) : Json();
}

namespace {

constexpr int64_t kGeolocationCheckMs = 100;
// How long initialisation waits for the geolocation; a lookup still running then goes on
// and fills its values when it is answered.
constexpr int64_t kGeolocationWaitMs = 2000;

}  // namespace

Task<void> DeviceProps::Initialize() {
    _environment.CollectProps();
    _locale.CollectProps();
    Task<void> ids = _device.CollectProps();
    _geolocation = _geo.CollectProps();
    co_await ids;
    co_await WaitForGeolocation(kGeolocationWaitMs);
}

bool DeviceProps::IsGeolocationPending() const {
    return _geolocation.IsValid() && !_geolocation.IsDone();
}

Task<void> DeviceProps::WaitForGeolocation(int64_t maxWaitMs) {
    for (int64_t waited = 0; IsGeolocationPending() && waited < maxWaitMs;
         waited += kGeolocationCheckMs) {
        co_await Delay(kGeolocationCheckMs);
    }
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
