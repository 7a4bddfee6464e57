/*
 * Builds the JSON bodies for event and user-property batches and posts them through one request
 * wrapper that carries the base URL and bearer token. Both bodies start from the same identifying
 * arguments, then add an array of events or a single object of properties. The builders are static
 * and send nothing, so a body can be made without a token or a request.
 */
#include "sdk/tarvel/TarvelApi.h"

#include <algorithm>

#include "sdk/core/Korvex.h"

namespace KorvexSdk::Tarvel {

using Core::Json;
using Core::DeviceProperties::ToJson;

// Whole names are compared with case, so "__geo_city__" is reserved and "__GEO_CITY__" is not.
bool TarvelApi::IsReservedUserPropertyName(std::string_view name) {
    return std::find(ReservedUserPropertyNames.begin(), ReservedUserPropertyNames.end(), name) !=
           ReservedUserPropertyNames.end();
}

TarvelApi::TarvelApi(std::string token, std::string baseUrl) : _token(std::move(token)) {
    // The parameter has been moved into _token, so the header has to be built from the member.
    _requestWrapper.SetBaseUrl(std::move(baseUrl)).AddHeader("Authorization", "Bearer " + _token);
}

Json TarvelApi::GetDefaultArgs() {
    auto& device = Core::Korvex::DeviceProps();
    Json args = Json::object();
    args["platform"] = ToJson(device.GetOS());
    args["idfa"] = ToJson(device.GetIDFA());
    args["idfv"] = ToJson(device.GetIDFV());
    args["idfm"] = ToJson(device.GetIDFM());
    args["attribution_uid"] = device.GetAttributionId();
    return args;
}

Json TarvelApi::EventsBody(const std::vector<Data::EventData>& events) {
    auto& device = Core::Korvex::DeviceProps();
    Json body = GetDefaultArgs();
    body["app_version"] = ToJson(device.GetAppVersion());
    body["os_version"] = ToJson(device.GetOSVersion());
    // list refers into body, so the other top-level keys are set first and none is added while it
    // is in use.
    Json& list = body["events"] = Json::array();
    for (const Data::EventData& event : events) {
        Json item = Json::object();
        item["event_name"] = event.Name;
        item["event_params"] = event.Params;
        item["event_time_ms"] = event.Timestamp;
        list.push_back(std::move(item));
    }
    return body;
}

Json TarvelApi::UserPropsBody(const std::vector<Data::UserPropData>& userProps) {
    auto& device = Core::Korvex::DeviceProps();
    Json body = GetDefaultArgs();
    Json& properties = body["user_properties"] = Json::object();
    // A name queued more than once keeps its first place and its last value.
    for (const Data::UserPropData& prop : userProps) {
        properties[prop.Name] = prop.Value;
    }
    // Written after the queued properties, so the device's value wins: a queued "__geo_city__"
    // would be replaced here. These keys must match ReservedUserPropertyNames.
    properties["__app_version__"] = ToJson(device.GetAppVersion());
    properties["__device_type__"] = ToJson(device.GetDeviceType());
    properties["__device_vendor__"] = ToJson(device.GetDeviceVendor());
    properties["__device_country__"] = ToJson(device.GetDeviceCountryCode());
    properties["__device_locale__"] = ToJson(device.GetDeviceLocaleCode());
    properties["__os_version__"] = ToJson(device.GetOSVersion());
    properties["__geo_city__"] = ToJson(device.GetCity());
    properties["__geo_country__"] = ToJson(device.GetCountry());
    return body;
}

Core::Task<void> TarvelApi::TryCollectEvents(const std::vector<Data::EventData>& events) {
    // The body is complete before the request is awaited, so events is not read again during the
    // transfer.
    co_await _requestWrapper.Post("/collector/event", EventsBody(events));
}

Core::Task<void> TarvelApi::TryCollectUserProps(const std::vector<Data::UserPropData>& userProps) {
    co_await _requestWrapper.Post("/collector/user-property", UserPropsBody(userProps));
}

}  // namespace KorvexSdk::Tarvel
