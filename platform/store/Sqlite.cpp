#include "platform/store/Sqlite.h"

#include <cctype>
#include <string>
#include <string_view>
#include <system_error>

namespace platform::store_detail {

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), _code(code) {}

bool SqliteError::MeansDamagedFile() const {
    // An extended code keeps its primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    const int primary = _code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

void ThrowSqliteError(sqlite3* db, int code, std::string_view doing) {
    // Without a handle, as when SQLite could not allocate one, only the general text for the code
    // is available.
    std::string message =
        std::string(doing) + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    // For files that cannot be opened or written the system's reason is the useful part.
    const int primary = code & 0xff;
    if (db != nullptr && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) &&
        sqlite3_system_errno(db) != 0) {
        message += " (" + std::generic_category().message(sqlite3_system_errno(db)) + ")";
    }
    throw SqliteError(code, message);
}

namespace {

// The file as a SQLite URI that opens it immutable: every byte of the path that may mean
// something in a URI is percent-encoded.
std::string ImmutableUri(const std::filesystem::path& file) {
    const std::string path = std::filesystem::absolute(file).string();
    std::string uri = "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 ||
            std::string_view("/-._~").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            constexpr std::string_view kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

Connection::Connection(const std::filesystem::path& file, OpenMode mode) {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    if (mode == OpenMode::ReadOnlyImmutable) {
        code = sqlite3_open_v2(ImmutableUri(file).c_str(), &db,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else {
        const int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY
                                                     : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    }
    // SQLite hands back a handle even when opening fails; it carries the error message.
    _db.reset(db);
    if (code != SQLITE_OK) {
        ThrowSqliteError(db, code, "cannot open the file");
    }
    sqlite3_extended_result_codes(db, 1);
}

void Connection::Exec(const char* sql) {
    const int code = sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        ThrowSqliteError(Handle(), code, sql);
    }
}

Statement::Statement(const Connection& connection, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed along, so sql need not end in a zero.
    const int code =
        sqlite3_prepare_v3(connection.Handle(), sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    _statement.reset(statement);
    if (code != SQLITE_OK) {
        ThrowSqliteError(connection.Handle(), code, sql);
    }
}

// Parameter indexes start at 1, while column indexes start at 0. The text must stay alive and
// unchanged until the bindings are cleared.
void Statement::BindText(int index, std::string_view text) {
    // The text outlives the statement's run in every caller, so SQLite need not copy it.
    CheckBind(sqlite3_bind_text64(_statement.get(), index, text.data(), text.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
}

void Statement::BindInt(int index, int64_t value) {
    CheckBind(sqlite3_bind_int64(_statement.get(), index, value));
}

void Statement::BindDouble(int index, double value) {
    CheckBind(sqlite3_bind_double(_statement.get(), index, value));
}

std::string_view Statement::ColumnText(int column) const {
    // The text is fetched before its size, because fetching may convert the value and the size
    // must describe the result. The view holds only until the next step or reset; a NULL column
    // gives an empty one.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    const auto size = static_cast<size_t>(sqlite3_column_bytes(_statement.get(), column));
    return text != nullptr ? std::string_view(text, size) : std::string_view();
}

bool Statement::Step() {
    const int code = sqlite3_step(_statement.get());
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code != SQLITE_DONE) {
        ThrowSqliteError(sqlite3_db_handle(_statement.get()), code, sqlite3_sql(_statement.get()));
    }
    return false;
}

void Statement::Reset() {
    // This returns the last step's error again; it is ignored because Step has already thrown it.
    sqlite3_reset(_statement.get());
    // A reset alone keeps the bindings, and with them pointers to texts that may be gone by the
    // next run.
    sqlite3_clear_bindings(_statement.get());
}

void Statement::CheckBind(int code) {
    if (code != SQLITE_OK) {
        ThrowSqliteError(sqlite3_db_handle(_statement.get()), code, sqlite3_sql(_statement.get()));
    }
}

}  // namespace platform::store_detail
