#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/Async/Task.h"
#include "sdk/core/Json.h"
#include "sdk/core/Utils/JsonWebRequestWrapper.h"
#include "sdk/tarvel/Data/EventData.h"
#include "sdk/tarvel/Data/UserPropData.h"

namespace KorvexSdk::Tarvel {

// The event-collection service: POST "/collector/event" and "/collector/user-property"
// with a bearer token. A batch is accepted when the transfer completed with a 2xx status and
// a body that is empty or a JSON object; a redirect is refused like any other status.
class TarvelApi {
public:
    // Sent with every user-property batch, from the device properties; a queued property
    // may not use these names.
    static constexpr std::array<std::string_view, 8> ReservedUserPropertyNames = {
        "__app_version__",   "__device_type__", "__device_vendor__", "__device_country__",
        "__device_locale__", "__os_version__",  "__geo_city__",      "__geo_country__"};
    static bool IsReservedUserPropertyName(std::string_view name);

    // baseUrl is the service's base URL; the paths are appended as they are.
    TarvelApi(std::string token, std::string baseUrl);

    Core::Task<void> TryCollectEvents(const std::vector<Data::EventData>& events);
    Core::Task<void> TryCollectUserProps(const std::vector<Data::UserPropData>& userProps);

    // The request bodies, read from the device properties when they are built.
    static Core::Json GetDefaultArgs();
    static Core::Json EventsBody(const std::vector<Data::EventData>& events);
    static Core::Json UserPropsBody(const std::vector<Data::UserPropData>& userProps);

private:
    std::string _token;
    Core::Utils::JsonWebRequestWrapper _requestWrapper;
};

}  // namespace KorvexSdk::Tarvel
