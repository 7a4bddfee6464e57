#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ostrel/Parameters/Parameter.h"
#include "sdk/ostrel/Parameters/ParameterVariant.h"

namespace KorvexSdk::Ostrel {

// The activated remote configuration of this run: each parameter with the value chosen for
// this user. Reading never fails.
class OstrelConfig {
public:
    // Throws DocumentError when two parameters share a key.
    explicit OstrelConfig(std::vector<Parameters::Parameter> parameters);

    // The selected value of the parameter, or the integer 0 when there is none.
    Parameters::ParameterVariant GetValue(std::string_view key) const;
    bool HasValue(std::string_view key) const;
    // Every parameter, by key.
    const std::map<std::string, Parameters::Parameter, std::less<>>& Parameters() const {
        return _parametersMap;
    }

private:
    std::map<std::string, Parameters::Parameter, std::less<>> _parametersMap;
};

}  // namespace KorvexSdk::Ostrel
