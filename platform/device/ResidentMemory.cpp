#include "platform/device/ResidentMemory.h"

#include <unistd.h>

#include <cstdio>

namespace platform {

std::optional<uint64_t> ResidentBytes() {
    // Its second number is the resident size in pages. Read with stdio: no allocation, as
    // it is read while frames run.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return std::nullopt;
    unsigned long long size = 0;
    unsigned long long resident = 0;
    const int read = std::fscanf(statm, "%llu %llu", &size, &resident);
    std::fclose(statm);
    if (read != 2) return std::nullopt;
    return static_cast<uint64_t>(resident) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace platform
