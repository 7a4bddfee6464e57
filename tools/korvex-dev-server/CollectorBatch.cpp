/*
 * Turns the body of a collector request into a list of received events or user properties. Both
 * readers first pass the body through the same check for the sender's members, then look for their
 * own list and copy its entries out. A body is taken whole or not at all: one bad event throws and
 * the entries read before it are lost.
 */
#include "tools/korvex-dev-server/CollectorBatch.h"

#include <stdexcept>

#include "tools/korvex-dev-server/JsonBody.h"

namespace KorvexDevServer {
namespace {

using Json = nlohmann::ordered_json;

Json ReadBatch(const std::string& body) {
    return ReadObjectWith(body, {"platform", "idfa", "idfv", "idfm", "attribution_uid"});
}

}  // namespace

std::vector<ReceivedEvent> ReadEventsBatch(const std::string& body) {
    const Json parsed = ReadBatch(body);
    const auto events = parsed.find("events");
    if (events == parsed.end() || !events->is_array()) {
        throw std::invalid_argument("\"events\" is not an array");
    }
    std::vector<ReceivedEvent> batch;
    for (const Json& event : *events) {
        // Each contains test must come before the lookup, since operator[] on a const JSON object
        // is undefined for a missing key. Null parameters pass; a time of 1.0 doesn't, being no
        // integer.
        if (!event.is_object() || !event.contains("event_name") ||
            !event["event_name"].is_string() || !event.contains("event_params") ||
            !(event["event_params"].is_object() || event["event_params"].is_null()) ||
            !event.contains("event_time_ms") || !event["event_time_ms"].is_number_integer()) {
            throw std::invalid_argument("an event lacks a member or has one of the wrong type");
        }
        batch.push_back({0, event["event_name"].get<std::string>(), event["event_params"],
                         event["event_time_ms"].get<int64_t>()});
    }
    return batch;
}

std::vector<ReceivedUserProperty> ReadUserPropertiesBatch(const std::string& body) {
    const Json parsed = ReadBatch(body);
    const auto properties = parsed.find("user_properties");
    if (properties == parsed.end() || !properties->is_object()) {
        throw std::invalid_argument("\"user_properties\" is not an object");
    }
    std::vector<ReceivedUserProperty> batch;
    // Values of any JSON type are kept as they are, and an empty object gives an empty batch.
    for (const auto& [name, value] : properties->items()) {
        batch.push_back({0, name, value});
    }
    return batch;
}

}  // namespace KorvexDevServer
