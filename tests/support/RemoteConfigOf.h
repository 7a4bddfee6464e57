#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/ostrel/OstrelConfig.h"
#include "tests/sdk/ostrel/Documents.h"

namespace testing_support {

// An activated remote configuration holding the given parameters with these values.
inline KorvexSdk::Ostrel::OstrelConfig RemoteConfigOf(
    const std::vector<std::pair<std::string, KorvexSdk::Core::Json>>& values) {
    std::vector<KorvexSdk::Ostrel::Parameters::Parameter> parameters;
    for (const auto& [key, value] : values)
        parameters.emplace_back(ostrel_test::Parameter(key, value));
    return KorvexSdk::Ostrel::OstrelConfig(std::move(parameters));
}

}  // namespace testing_support
