#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/Json.h"

namespace KorvexSdk::Tarvel::Data {

struct EventData {
    std::string Name;
    Core::Json Params;      // an object, or null for none
    int64_t Timestamp = 0;  // Unix epoch milliseconds
};

}  // namespace KorvexSdk::Tarvel::Data
