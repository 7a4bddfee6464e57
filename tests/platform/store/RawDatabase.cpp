/*
 * Opens, runs SQL on and closes a plain SQLite connection, turning a failed open or statement into
 * a std::runtime_error.
 */
#include "tests/platform/store/RawDatabase.h"

#include <stdexcept>

namespace platform::store_test {

RawDatabase::RawDatabase(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &_db) != SQLITE_OK) {
        // The text belongs to the connection, which needs closing even after a failed open, so it
        // is copied first.
        const std::string message = sqlite3_errmsg(_db);
        sqlite3_close(_db);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
}

RawDatabase::~RawDatabase() {
    sqlite3_close(_db);
}

void RawDatabase::Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before sqlite3_free releases the original.
        const std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(sql + ": " + message);
    }
}

}  // namespace platform::store_test
