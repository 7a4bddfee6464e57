#include "sdk/core/DeviceProperties/Providers/GeoPropsProvider.h"

#include <exception>

#include "platform/log/Log.h"
#include "sdk/core/KorvexError.h"

namespace KorvexSdk::Core::DeviceProperties::Providers {
namespace {

// The text of a plain member; none when it is missing or null.
std::optional<std::string> PlainMember(const Json& reply, const char* name) {
    const auto found = reply.find(name);
    if (found == reply.end() || found->is_null()) {
        return std::nullopt;
    }
    if (found->is_structured()) {
        throw KorvexError(std::string("Geolocation member \"") + name + "\" is not a plain value");
    }
    return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace

Task<void> GeoPropsProvider::CollectProps() {
    if (_requestWrapper.BaseUrl().empty()) {
        co_return;  // no endpoint set: the values stay none
    }
    try {
        const Json reply = co_await _requestWrapper.Get("");
        _country = PlainMember(reply, "countryCode");
        _city = PlainMember(reply, "city");
    } catch (const std::exception& error) {
        platform::Log::Info(error.what());
    }
}

}  // namespace KorvexSdk::Core::DeviceProperties::Providers
