#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using HttpHeader = std::pair<std::string, std::string>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;  // sent in this order, exactly these
    std::optional<std::string> body;  // raw bytes; none sends no body
};

// The outcome of one transfer.
//
// networkError: the transfer did not complete (no connection, time-out, TLS failure, bad
//   URL, a reply body over the client's limit); error holds libcurl's error text, or says
//   the body was too large, and statusCode is 0.
// Otherwise statusCode is the HTTP status and body the reply body. Only a 2xx status is a
//   success: redirects are not followed, so a 3xx (a moved service, a captive portal) is a
//   failure like a 4xx or 5xx, and error holds the status text "HTTP <code> <reason phrase>"
//   (for example "HTTP 404 Not Found"; just "HTTP <code>" when the server sent no reason
//   phrase). For a 2xx status error is empty.
struct HttpResponse {
    bool networkError = false;
    int statusCode = 0;
    std::string error;
    std::string body;

    bool Failed() const { return networkError || !IsSuccessStatus(statusCode); }

    static bool IsSuccessStatus(int status) { return status >= 200 && status < 300; }
};

}  // namespace platform
