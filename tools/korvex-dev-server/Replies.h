/*
 * Both helpers fill an HTTP response with a status and a JSON body; an error takes the same path,
 * as an object with the single member "error".
 */
#pragma once

#include <httplib.h>

#include <string>

#include <nlohmann/json.hpp>

namespace KorvexDevServer {

inline constexpr const char* kJsonType = "application/json";

inline void ReplyJson(httplib::Response& response, int status, const nlohmann::ordered_json& body) {
    response.status = status;
    response.set_content(body.dump(), kJsonType);
}

inline void ReplyError(httplib::Response& response, int status, const std::string& message) {
    ReplyJson(response, status, nlohmann::ordered_json{{"error", message}});
}

}  // namespace KorvexDevServer
