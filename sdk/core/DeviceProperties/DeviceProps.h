#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/core/Async/Task.h"
#include "sdk/core/DeviceProperties/Providers/DeviceIdsPropsProvider.h"
#include "sdk/core/DeviceProperties/Providers/EnvironmentPropsProvider.h"
#include "sdk/core/DeviceProperties/Providers/GeoPropsProvider.h"
#include "sdk/core/DeviceProperties/Providers/LocalePropsProvider.h"
#include "sdk/core/Json.h"

namespace KorvexSdk::Core::DeviceProperties {

using AttributionIdGetter = std::function<std::optional<std::string>()>;

// The thirteen device properties, collected once by Initialize. A value that was not
// collected is none.
class DeviceProps {
public:
    // Environment and locale, then the ids and the geolocation together. The geolocation is
    // waited for two seconds at most: a service that answers slowly, or never, must not
    // hold back what needs no location (the tracker's events); its lookup goes on and fills
    // the values when it is answered. Fails when the platform cannot tell the
    // vendor, the OS release or the locale; advertising-id and geolocation failures are
    // logged and leave their values none.
    Task<void> Initialize();
    // The geolocation lookup has started and not ended yet.
    bool IsGeolocationPending() const;
    // Ends when the lookup has, or after maxWaitMs; the values stay none until it answers.
    Task<void> WaitForGeolocation(int64_t maxWaitMs);

    void SetAttributionIdGetter(AttributionIdGetter getter);
    void SetGeolocationUrl(std::string url) { _geo.SetEndpoint(std::move(url)); }

    std::optional<std::string> GetAppVersion() const { return _environment.AppVersion(); }
    std::optional<std::string> GetDeviceType() const { return _environment.DeviceType(); }
    std::optional<std::string> GetDeviceVendor() const { return _environment.DeviceVendor(); }
    std::optional<std::string> GetOS() const { return _environment.OS(); }
    std::optional<std::string> GetOSVersion() const { return _environment.OSVersion(); }
    std::optional<std::string> GetIDFA() { return _device.Idfa(); }
    std::optional<std::string> GetIDFV() const { return _device.Idfv(); }
    std::optional<std::string> GetIDFM() const { return _device.Idfm(); }
    // The empty string when no getter is installed or it has no id.
    std::string GetAttributionId() const;
    std::optional<std::string> GetDeviceCountryCode() const { return _locale.CountryCode(); }
    std::optional<std::string> GetDeviceLocaleCode() const { return _locale.LocaleCode(); }
    std::optional<std::string> GetCity() const { return _geo.City(); }
    std::optional<std::string> GetCountry() const { return _geo.Country(); }

    // All thirteen, in this order: "app_version", "device_type", "device_vendor", "os",
    // "os_version", "idfa", "idfv", "idfm", "attribution_id", "device_country",
    // "device_locale", "geo_city", "geo_country"; none as null.
    Json GetPropsDictionary();

private:
    AttributionIdGetter _attributionIdGetter;
    Providers::EnvironmentPropsProvider _environment;
    Providers::DeviceIdsPropsProvider _device;
    Providers::GeoPropsProvider _geo;
    Providers::LocalePropsProvider _locale;
    Task<void> _geolocation;
};

// A device value as JSON: its text, or null when it is none.
Json ToJson(const std::optional<std::string>& value);

}  // namespace KorvexSdk::Core::DeviceProperties
