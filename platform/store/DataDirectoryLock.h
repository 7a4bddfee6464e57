#pragma once

#include <filesystem>
#include <stdexcept>

namespace platform {

// Another process holds the data directory.
class DataDirectoryInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps one game at a time on a data directory: two games on one store would each count
// the same install as new and send its events twice. An exclusive lock on a file in the
// directory, held for the object's lifetime; the system lets it go however the process
// ends, so a crashed run never locks out the next one. Readers of the store take no lock.
class DataDirectoryLock {
public:
    // The lock file, in the data directory.
    static constexpr const char* kFileName = "domvale.lock";

    // Throws DataDirectoryInUse when another process holds the directory, and
    // std::runtime_error when the lock file cannot be opened or made.
    explicit DataDirectoryLock(const std::filesystem::path& dataDir);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    int _fd;
};

}  // namespace platform
