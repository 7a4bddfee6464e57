#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/store/StoreValue.h"

namespace platform::store_detail {

// A value as the store holds it: a text is shared, immutable, between the in-memory values
// and the changes waiting for the file, so that a long text (a queue of many thousands of
// entries) is never copied on its way to the disk.
using HeldValue = std::variant<int32_t, float, std::shared_ptr<const std::string>>;

HeldValue Hold(StoreValue value);
StoreValue Copy(const HeldValue& value);
// Floats compare by their bits: -0 differs from 0, and a NaN is the same as itself.
bool SameValue(const HeldValue& a, const HeldValue& b);

}  // namespace platform::store_detail
