#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpMessages.h"
#include "sdk/core/Async/Task.h"
#include "sdk/core/Json.h"

namespace KorvexSdk::Core::Utils {

// JSON requests over HTTP with a base URL and a fixed set of headers. Requests complete
// with the reply's JSON object, or fail with a KorvexError: for a transfer that failed or a
// status other than 2xx (a redirect among them) its message is the HTTP client's error
// text; for a reply that is not a JSON object it says so. Without a base URL (a service left
// unset) every request fails at once and no transfer is made. The wrapper logs nothing. It
// must outlive the requests it makes.
class JsonWebRequestWrapper {
public:
    JsonWebRequestWrapper();

    JsonWebRequestWrapper& SetBaseUrl(std::string baseUrl);
    // Throws std::logic_error when the header is already present.
    JsonWebRequestWrapper& AddHeader(std::string name, std::string value);

    const std::string& BaseUrl() const { return _baseUrl; }
    const std::vector<std::pair<std::string, std::string>>& Headers() const { return _headers; }

    // GET base URL + url, with the members of queryParams (a JSON object, in its order)
    // percent-encoded as "?key=value&...". An empty reply body fails.
    Task<Json> Get(std::string url, std::optional<Json> queryParams = std::nullopt);
    // POST base URL + url with data as compact UTF-8 JSON (serialised before the call
    // returns, so data need not outlive it). An empty reply body completes with an empty
    // object.
    Task<Json> Post(std::string url, const Json& data);

private:
    platform::HttpRequest GetFilledRequest(std::string method, const std::string& url) const;

    std::string _baseUrl;
    std::vector<std::pair<std::string, std::string>> _headers;
};

}  // namespace KorvexSdk::Core::Utils
