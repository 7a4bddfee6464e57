#pragma once

#include <filesystem>

namespace app {

// Where a data directory keeps its settings store.
inline std::filesystem::path StoreFileIn(const std::filesystem::path& dataDir) {
    return dataDir / "settings.sqlite";
}

}  // namespace app
