#pragma once

#include <cstdint>
#include <vector>

#include "core/saves/PrefsBase.h"

namespace MyUtilites::Saves {

// A list of integers kept as the JSON text {"Array":[...]}. Construction only reads (a
// missing or unreadable entry gives an empty list); every assignment writes, flushes and
// notifies.
class PrefsIntArray : public PrefsBase<std::vector<int32_t>> {
public:
    // The stored record's shape.
    struct ArrayWrapper {
        std::vector<int32_t> Array;
    };

    explicit PrefsIntArray(std::string_view key);

    void SetValue(const std::vector<int32_t>& value);
};

}  // namespace MyUtilites::Saves
