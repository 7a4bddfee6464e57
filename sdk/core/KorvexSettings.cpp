#include "sdk/core/KorvexSettings.h"

#include <stdexcept>
#include <string_view>

namespace KorvexSdk::Core {
namespace {

void ReadString(const nlohmann::json& korvex, std::string_view member, std::string& into) {
    const auto found = korvex.find(member);
    if (found == korvex.end()) {
        return;
    }
    if (!found->is_string()) {
        throw std::invalid_argument("korvex." + std::string(member) + " must be a string, not " +
                                    found->type_name());
    }
    into = found->get<std::string>();
}

}  // namespace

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
