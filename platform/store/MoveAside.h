#pragma once

#include <chrono>
#include <filesystem>

namespace platform::store_detail {

// Renames a damaged store file to "<name>.damaged-<UTC time>" beside it, together with the
// "-wal" and "-shm" files SQLite keeps next to it, so that nothing is lost and a new store
// can take its place. Returns the file's new path. Throws std::runtime_error when the file
// cannot be moved.
std::filesystem::path MoveAsideDamaged(const std::filesystem::path& file,
                                       std::chrono::system_clock::time_point now);

}  // namespace platform::store_detail
