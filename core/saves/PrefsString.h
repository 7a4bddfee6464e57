#pragma once

#include <optional>
#include <string>

#include "core/saves/PrefsBase.h"

namespace MyUtilites::Saves {

// A string entry. Before its first assignment the wrapper holds no string at all, which
// differs from every string, the empty one included: constructing it over a missing key
// therefore creates that key with the empty string.
class PrefsString : public PrefsBase<std::string> {
public:
    explicit PrefsString(std::string_view key);

    void SetValue(const std::string& value);

private:
    bool _assigned = false;
};

}  // namespace MyUtilites::Saves
