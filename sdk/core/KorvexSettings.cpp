/*
 * Turns a parsed JSON object into settings, one string member at a time, and lists which service
 * URLs are empty. The member names appear both in the parser and in UnsetServices, so a renamed
 * member must change in both.
 */
#include "sdk/core/KorvexSettings.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace KorvexSdk::Core {
namespace {

void ReadString(const nlohmann::json& korvex, std::string_view member, std::string& into) {
    const auto found = korvex.find(member);
    // A missing member leaves the target as it was, which is empty for fresh settings.
    if (found == korvex.end()) {
        return;
    }
    // An explicit null is refused too, since only a missing member counts as unset.
    if (!found->is_string()) {
        throw std::invalid_argument("korvex." + std::string(member) + " must be a string, not " +
                                    found->type_name());
    }
    into = found->get<std::string>();
}

}  // namespace

std::vector<std::string> KorvexSettings::UnsetServices() const {
    std::vector<std::string> unset;
    // The pairs hold pointers, so the URLs are not copied. The token is not a service and is not
    // listed.
    for (const auto& [name, url] :
         {std::pair{"collector_url", &CollectorUrl}, std::pair{"experiments_url", &ExperimentsUrl},
          std::pair{"geo_url", &GeoUrl}}) {
        if (url->empty()) {
            unset.emplace_back(name);
        }
    }
    return unset;
}

KorvexSettings ParseKorvexSettings(const nlohmann::json& korvex) {
    if (!korvex.is_object()) {
        throw std::invalid_argument(std::string("korvex must be an object, not ") +
                                    korvex.type_name());
    }
    KorvexSettings settings;
    ReadString(korvex, "token", settings.Token);
    ReadString(korvex, "collector_url", settings.CollectorUrl);
    ReadString(korvex, "experiments_url", settings.ExperimentsUrl);
    ReadString(korvex, "geo_url", settings.GeoUrl);
    return settings;
}

}  // namespace KorvexSdk::Core
