#pragma once

#include <cstdint>

#include "sdk/core/Json.h"

namespace KorvexSdk::Ostrel::Parameters {

// The value a parameter takes when the condition of that id fits the user.
struct ParameterValueByCondition {
    Core::Json Value;
    int32_t ConditionId = 0;
};

}  // namespace KorvexSdk::Ostrel::Parameters
