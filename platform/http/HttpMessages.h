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
// Otherwise statusCode is the HTTP status and body the reply body. For a status of 400 or
//   above error holds the status text "HTTP <code> <reason phrase>" (for example
//   "HTTP 404 Not Found"; just "HTTP <code>" when the server sent no reason phrase); below 400
//   error is empty.
struct HttpResponse {
    bool networkError = false;
    int statusCode = 0;
    std::string error;
    std::string body;

    bool Failed() const { return networkError || statusCode >= 400; }
};

}  // namespace platform
