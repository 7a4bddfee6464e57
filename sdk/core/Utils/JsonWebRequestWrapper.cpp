#include "sdk/core/Utils/JsonWebRequestWrapper.h"

#include <algorithm>
#include <stdexcept>

#include "sdk/core/KorvexError.h"
#include "sdk/core/Utils/HttpTransfer.h"
#include "sdk/core/Utils/PercentEncoding.h"

namespace KorvexSdk::Core::Utils {
namespace {

// Strings go in without their JSON quotes, other values as compact JSON, so the list [1,2] is the
// text [1,2] before encoding.
std::string PlainText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : CompactText(value);
}

// {"q":"a b","n":5} becomes q=a%20b&n=5, in the order in which the object yields its members.
std::string QueryString(const Json& queryParams) {
    std::string query;
    for (const auto& [key, value] : queryParams.items()) {
        if (!query.empty()) {
            query += '&';
        }
        query += PercentEncode(key);
        query += '=';
        query += PercentEncode(PlainText(value));
    }
    return query;
}

// A service whose address is left unset runs offline: its requests fail as a network
// failure would, and no transfer is started, so such a run never loads the HTTP library.
void ThrowIfUnset(const std::string& baseUrl) {
    if (baseUrl.empty()) {
        throw KorvexError("The service's address is not set; nothing is sent");
    }
}

void ThrowIfFailed(const platform::HttpResponse& response) {
    if (response.Failed()) {
        throw KorvexError(response.error);
    }
}

Json ParseObject(const std::string& body) {
    Json parsed;
    // A parse failure is rethrown as KorvexError, so callers of Get and Post meet the same error
    // type for a bad reply as for a failed transfer.
    try {
        parsed = ParseJsonText(body);
    } catch (const std::exception& error) {
        throw KorvexError(std::string("Reply is not JSON: ") + error.what());
    }
    if (!parsed.is_object()) {
        throw KorvexError(std::string("Reply is not a JSON object but ") + parsed.type_name());
    }
    return parsed;
}

}  // namespace

JsonWebRequestWrapper::JsonWebRequestWrapper()
    : _headers{{"Content-Type", "application/json"}, {"Accept", "application/json"}} {}

JsonWebRequestWrapper& JsonWebRequestWrapper::SetBaseUrl(std::string baseUrl) {
    _baseUrl = std::move(baseUrl);
    return *this;
}

JsonWebRequestWrapper& JsonWebRequestWrapper::AddHeader(std::string name, std::string value) {
    const bool present = std::any_of(_headers.begin(), _headers.end(),
                                     [&](const auto& header) { return header.first == name; });
    if (present) {
        throw std::logic_error("Header \"" + name + "\" is already set");
    }
    _headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

platform::HttpRequest JsonWebRequestWrapper::GetFilledRequest(std::string method,
                                                              const std::string& url) const {
    platform::HttpRequest request;
    request.method = std::move(method);
    request.url = _baseUrl + url;
    request.headers = _headers;
    return request;
}

Task<Json> JsonWebRequestWrapper::Get(std::string url, std::optional<Json> queryParams) {
    ThrowIfUnset(_baseUrl);
    if (queryParams && !queryParams->empty()) {
        url += '?';
        url += QueryString(*queryParams);
    }
    const platform::HttpResponse response = co_await SendRequest(GetFilledRequest("GET", url));
    ThrowIfFailed(response);
    co_return ParseObject(response.body);
}

Task<Json> JsonWebRequestWrapper::Post(std::string url, const Json& data) {
    ThrowIfUnset(_baseUrl);
    platform::HttpRequest request = GetFilledRequest("POST", url);
    request.body = CompactText(data);
    const platform::HttpResponse response = co_await SendRequest(std::move(request));
    ThrowIfFailed(response);
    if (response.body.empty()) {
        co_return Json::object();
    }
    co_return ParseObject(response.body);
}

}  // namespace KorvexSdk::Core::Utils
