#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

namespace platform {

// One stored value: a 32-bit integer, a 32-bit float or a string.
using StoreValue = std::variant<int32_t, float, std::string>;

struct StoreEntry {
    std::string key;
    StoreValue value;
};

// A store file that is damaged or is not a settings store.
class DamagedSettingsStore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
