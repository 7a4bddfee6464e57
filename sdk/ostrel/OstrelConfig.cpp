/*
 * Indexes the resolved parameters by key and answers lookups from that map. The map's std::less<>
 * comparator lets both lookups search by string_view without building a std::string.
 */
#include "sdk/ostrel/OstrelConfig.h"

#include "sdk/ostrel/Utils/DocumentReader.h"

namespace KorvexSdk::Ostrel {

OstrelConfig::OstrelConfig(std::vector<Parameters::Parameter> parameters) {
    for (Parameters::Parameter& parameter : parameters) {
        // try_emplace leaves the parameter untouched when its key is taken.
        if (!_parametersMap.try_emplace(parameter.Key, std::move(parameter)).second) {
            Utils::DocumentReader::Fail("parameters", {},
                                        "hold the key \"" + parameter.Key + "\" twice");
        }
    }
}

// A missing key reads the same as a parameter whose value really is 0; HasValue tells the two
// apart.
Parameters::ParameterVariant OstrelConfig::GetValue(std::string_view key) const {
    const auto found = _parametersMap.find(key);
    return found != _parametersMap.end() ? found->second.SelectedVariant()
                                         : Parameters::ParameterVariant(0);
}

bool OstrelConfig::HasValue(std::string_view key) const {
    return _parametersMap.find(key) != _parametersMap.end();
}

}  // namespace KorvexSdk::Ostrel
