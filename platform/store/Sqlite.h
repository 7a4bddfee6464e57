#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::store_detail {

// A failed SQLite call. It keeps the result code so that a damaged file can be told apart
// from a file that merely cannot be reached.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);
    int Code() const { return _code; }
    // The file's bytes are not a database, or not a sound one.
    bool MeansDamagedFile() const;

private:
    int _code;
};

// Throws the connection's last error, for the call that returned code.
[[noreturn]] void ThrowSqliteError(sqlite3* db, int code, std::string_view doing);

enum class OpenMode {
    // Reading and writing, creating the file when it is missing.
    ReadWrite,
    // Reading only; the file must exist. In write-ahead-log mode SQLite makes the log and
    // its index beside the file when they are missing.
    ReadOnly,
    // Reading only a file whose log is not there (no connection writes it): SQLite reads the
    // file as it is and makes nothing beside it, so this works in a directory the reader
    // may not write to.
    ReadOnlyImmutable,
};

// One open database connection.
class Connection {
public:
    Connection() = default;
    explicit Connection(const std::filesystem::path& file, OpenMode mode = OpenMode::ReadWrite);

    sqlite3* Handle() const { return _db.get(); }
    // Runs statements that return no rows the caller needs.
    void Exec(const char* sql);

private:
    struct Close {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    std::unique_ptr<sqlite3, Close> _db;
};

// One prepared statement. Run() steps it to the end and leaves it reset for the next use,
// also when a step fails.
class Statement {
public:
    Statement() = default;
    Statement(const Connection& connection, std::string_view sql);

    void BindText(int index, std::string_view text);
    void BindInt(int index, int64_t value);
    void BindDouble(int index, double value);

    template <class OnRow>
    void Run(OnRow&& onRow);
    void Run() {
        Run([] {});
    }

    int ColumnType(int column) const { return sqlite3_column_type(_statement.get(), column); }
    int64_t ColumnInt(int column) const { return sqlite3_column_int64(_statement.get(), column); }
    double ColumnDouble(int column) const {
        return sqlite3_column_double(_statement.get(), column);
    }
    std::string_view ColumnText(int column) const;

private:
    bool Step();
    void Reset();
    void CheckBind(int code);

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    std::unique_ptr<sqlite3_stmt, Finalize> _statement;
};

template <class OnRow>
void Statement::Run(OnRow&& onRow) {
    try {
        while (Step()) {
            onRow();
        }
    } catch (...) {
        Reset();
        throw;
    }
    Reset();
}

}  // namespace platform::store_detail
