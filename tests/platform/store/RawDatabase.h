#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace platform::store_test {

// A plain SQLite connection beside the store's own, for tests that change or lock the file
// behind the store's back, or make files that are not stores.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs the statements; a failure throws std::runtime_error.
    void Exec(const std::string& sql);

private:
    sqlite3* _db = nullptr;
};

}  // namespace platform::store_test
