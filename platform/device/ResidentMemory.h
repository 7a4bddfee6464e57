#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The process's resident memory, in bytes: what it holds in RAM now. None where the system
// does not say.
std::optional<uint64_t> ResidentBytes();

}  // namespace platform
