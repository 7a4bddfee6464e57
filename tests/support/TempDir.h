/*
 * Ties a directory to a scope: the constructor creates it under a name made from two random
 * numbers, and the destructor deletes it.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace testing_support {

// A fresh directory under the system's temporary directory, removed with its contents.
class TempDir {
public:
    TempDir() {
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() /
                ("domvale-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        std::error_code ignored;
        // With an error code, a failed removal is ignored instead of throwing out of a destructor,
        // which would end the process.
        std::filesystem::remove_all(_path, ignored);
    }
    // Two copies would hold the same path, and the first to go would delete the directory under
    // the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace testing_support
