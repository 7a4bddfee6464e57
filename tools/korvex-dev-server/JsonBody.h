#pragma once

#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace KorvexDevServer {

// A service request's body read as a JSON object that holds every one of members; throws
// std::invalid_argument saying what is wrong otherwise.
nlohmann::ordered_json ReadObjectWith(const std::string& body,
                                      std::initializer_list<const char*> members);

}  // namespace KorvexDevServer
