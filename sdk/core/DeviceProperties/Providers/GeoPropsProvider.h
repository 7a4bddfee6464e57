#pragma once

#include <optional>
#include <string>

#include "sdk/core/Async/Task.h"
#include "sdk/core/Utils/JsonWebRequestWrapper.h"

namespace KorvexSdk::Core::DeviceProperties::Providers {

// Country code and city of the device's IP address, from one GET to the geolocation
// endpoint (a setting). Failures are logged at information level and leave the values
// none; there is no retry. Without an endpoint nothing is asked.
class GeoPropsProvider {
public:
    void SetEndpoint(std::string url) { _requestWrapper.SetBaseUrl(std::move(url)); }

    Task<void> CollectProps();

    const std::optional<std::string>& Country() const { return _country; }
    const std::optional<std::string>& City() const { return _city; }

private:
    std::optional<std::string> _country;
    std::optional<std::string> _city;
    Utils::JsonWebRequestWrapper _requestWrapper;
};

}  // namespace KorvexSdk::Core::DeviceProperties::Providers
