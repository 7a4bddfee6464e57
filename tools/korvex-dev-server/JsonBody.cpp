/*
 * Parses a request body and checks that it is an object holding the named members, turning the
 * library's parse error into the std::invalid_argument that callers handle; the type of each
 * member is left for the caller to check.
 */
#include "tools/korvex-dev-server/JsonBody.h"

#include <stdexcept>

namespace KorvexDevServer {

nlohmann::ordered_json ReadObjectWith(const std::string& body,
                                      std::initializer_list<const char*> members) {
    nlohmann::ordered_json parsed;
    try {
        parsed = nlohmann::ordered_json::parse(body);
    } catch (const nlohmann::ordered_json::parse_error&) {
        throw std::invalid_argument("body is not JSON");
    }
    if (!parsed.is_object()) {
        throw std::invalid_argument("body is not a JSON object");
    }
    for (const char* member : members) {
        if (!parsed.contains(member)) {
            throw std::invalid_argument(std::string("body has no \"") + member + "\"");
        }
    }
    return parsed;
}

}  // namespace KorvexDevServer
