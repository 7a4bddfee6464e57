/*
 * Pairs a user property's name with its JSON value, unvalidated here.
 */
#pragma once

#include <string>

#include "sdk/core/Json.h"

namespace KorvexSdk::Tarvel::Data {

struct UserPropData {
    std::string Name;
    Core::Json Value;
};

}  // namespace KorvexSdk::Tarvel::Data
