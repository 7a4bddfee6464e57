#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/SettingsStore.h"

namespace platform::store_test {

// Writes the value with the setter of its kind.
void Put(SettingsStore& store, std::string_view key, const StoreValue& value);

// Exact text of a value, floats with their bits, so that two values compare equal as text
// exactly when the store must treat them as the same (-0 and 0 differ, NaN equals NaN).
std::string Describe(const StoreValue& value);
std::string Describe(const std::vector<StoreEntry>& entries);

}  // namespace platform::store_test
