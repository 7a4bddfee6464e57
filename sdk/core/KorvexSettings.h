#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace KorvexSdk::Core {

// What the SDK is configured with by its caller; none of it is built in. A service whose
// URL is left empty runs offline: the tracker's deliveries fail as a network error (it
// keeps its queues and backs off as it does offline), the remote configuration uses what
// is stored without asking, and no geolocation is asked for.
struct KorvexSettings {
    std::string Token;           // bearer token of both services; never logged
    std::string CollectorUrl;    // base URL of the event-collection service
    std::string ExperimentsUrl;  // base URL of the experiments service
    std::string GeoUrl;          // the IP-geolocation endpoint, requested as it stands

    // The settings-file names of the services left unset, in file order; empty when all
    // are set.
    std::vector<std::string> UnsetServices() const;
};

// Reads the "korvex" object of the game's settings file:
//     { "token": "...", "collector_url": "...", "experiments_url": "...", "geo_url": "..." }
// Missing members stay empty; members the SDK does not know are ignored. Throws
// std::invalid_argument naming the member when the value is not an object or a member is
// not a string (the message never holds a member's value).
KorvexSettings ParseKorvexSettings(const nlohmann::json& korvex);

}  // namespace KorvexSdk::Core
