#include "platform/store/StoreFile.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/files/RegularFile.h"
#include "platform/log/Log.h"

namespace platform::store_detail {
namespace {

// "DmvS": the application id that marks a SQLite file as a settings store.
constexpr int64_t kApplicationId = 0x446d7653;
// The layout of the entries table; a file of another version is not read.
constexpr int64_t kSchemaVersion = 1;
// How long to wait for another connection (a store tool reading the file) to let go.
constexpr int kBusyTimeoutMs = 2000;

constexpr std::string_view kIntKind = "int";
constexpr std::string_view kFloatKind = "float";
constexpr std::string_view kStringKind = "string";

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// The store and the files SQLite keeps beside it must be plain files: SQLite would wait on a
// pipe, and a directory in place of its log index fails every write after a good open.
void RequirePlainFiles(const std::filesystem::path& path) {
    RequireRegularOrAbsent(path, "the settings store");
    RequireRegularOrAbsent(WithSuffix(path, "-wal"), "the settings store's log");
    RequireRegularOrAbsent(WithSuffix(path, "-shm"), "the settings store's log index");
}

bool IsEmptyFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::file_size(path, error) == 0 && !error;
}

// Checks that the file starts as every SQLite database does. Garbage is caught here, before
// SQLite opens it: SQLite would take any "-wal" file beside it for its own, rewrite the
// "-shm" and delete both on closing. An empty file is damaged too: the store writes its
// header as it makes the file, so an empty one was cut or emptied by something else.
void CheckStartsLikeSqlite(const std::filesystem::path& path) {
    if (IsEmptyFile(path)) throw DamagedStoreFile("it is empty");
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    std::ifstream in(path, std::ios::binary);
    std::array<char, kMagic.size()> start{};
    in.read(start.data(), start.size());
    const auto got = static_cast<size_t>(in.gcount());
    if (std::string_view(start.data(), got) != kMagic.substr(0, got)) {
        throw DamagedStoreFile("it is not a SQLite database");
    }
}

int64_t QueryInt(const Connection& connection, std::string_view sql) {
    Statement query(connection, sql);
    int64_t result = 0;
    query.Run([&] { result = query.ColumnInt(0); });
    return result;
}

std::string QueryText(const Connection& connection, std::string_view sql) {
    Statement query(connection, sql);
    std::string result;
    bool first = true;
    query.Run([&] {
        if (first) {
            result = query.ColumnText(0);
            first = false;
        }
    });
    return result;
}

// Why a row's kind and value do not make a value.
struct Unreadable {
    const char* why;
};

// The value of one row, or why there is none.
std::variant<StoreValue, Unreadable> DecodeValue(const Statement& row) {
    const std::string_view kind = row.ColumnText(1);
    const int type = row.ColumnType(2);
    if (kind == kIntKind) {
        if (type != SQLITE_INTEGER) return Unreadable{"an int entry that holds no whole number"};
        const int64_t value = row.ColumnInt(2);
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            return Unreadable{"a number too large for an int entry"};
        }
        return static_cast<int32_t>(value);
    }
    if (kind == kFloatKind) {
        // SQLite stores a NaN as NULL, so its sign and payload are not kept.
        if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        if (type != SQLITE_FLOAT) return Unreadable{"a float entry that holds no number"};
        const double value = row.ColumnDouble(2);
        if (std::isfinite(value) && std::abs(value) > static_cast<double>(FLT_MAX)) {
            return Unreadable{"a number too large for a float entry"};
        }
        return static_cast<float>(value);
    }
    if (kind == kStringKind) {
        if (type != SQLITE_TEXT) return Unreadable{"a string entry that holds no text"};
        return StoreValue(std::string(row.ColumnText(2)));
    }
    return Unreadable{"a kind of value this build does not know"};
}

// A key as it can be shown in one line whatever bytes it holds: in double quotes, with
// control characters escaped and bytes that are not UTF-8 replaced.
std::string Quoted(std::string_view key) {
    return nlohmann::json(std::string(key))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool IsBlank(const Connection& connection) {
    return QueryInt(connection, "SELECT count(*) FROM sqlite_master") == 0 &&
           QueryInt(connection, "PRAGMA application_id") == 0 &&
           QueryInt(connection, "PRAGMA user_version") == 0;
}

void CheckIsStore(const Connection& connection) {
    const int64_t applicationId = QueryInt(connection, "PRAGMA application_id");
    if (applicationId != kApplicationId) {
        throw DamagedStoreFile("it is a SQLite database of something else (application id " +
                               std::to_string(applicationId) + ")");
    }
    const int64_t version = QueryInt(connection, "PRAGMA user_version");
    if (version != kSchemaVersion) {
        throw DamagedStoreFile("its schema version is " + std::to_string(version) +
                               ", this build reads version " + std::to_string(kSchemaVersion));
    }
    if (QueryInt(connection,
                 "SELECT count(*) FROM pragma_table_info('entries') "
                 "WHERE name IN ('key', 'kind', 'value')") != 3) {
        throw DamagedStoreFile("it has no entries table of key, kind and value");
    }
    // A cut or overwritten file often reads until a write lands on the broken page; the
    // check walks every page now, while the file can still be moved aside whole.
    const std::string verdict = QueryText(connection, "PRAGMA quick_check");
    if (verdict != "ok") {
        throw DamagedStoreFile("integrity check: " + verdict);
    }
}

std::vector<StoreEntry> ReadEntries(const Connection& connection,
                                    const std::filesystem::path& path) {
    Statement rows(connection, "SELECT key, kind, value FROM entries ORDER BY key");
    std::vector<StoreEntry> entries;
    try {
        rows.Run([&] {
            std::variant<StoreValue, Unreadable> value = DecodeValue(rows);
            if (const auto* unreadable = std::get_if<Unreadable>(&value)) {
                // One value is no reason to lose the others: the entry reads as missing, and
                // the file keeps it until the key is written again.
                Log::Warning("settings store " + path.string() + ": the entry " +
                             Quoted(rows.ColumnText(0)) + " cannot be read (" + unreadable->why +
                             "); it reads as missing, the other entries are kept");
                return;
            }
            entries.push_back(
                {std::string(rows.ColumnText(0)), std::move(std::get<StoreValue>(value))});
        });
    } catch (const SqliteError& error) {
        if (error.MeansDamagedFile()) {
            throw DamagedStoreFile(sqlite3_errstr(error.Code()));
        }
        throw std::runtime_error("cannot read the settings store " + path.string() + ": " +
                                 error.what());
    }
    return entries;
}

// SQLite's errors that mean the bytes are not a sound store, as DamagedStoreFile.
[[noreturn]] void ThrowOpenError(const SqliteError& error, const std::filesystem::path& path) {
    if (error.MeansDamagedFile()) {
        throw DamagedStoreFile(sqlite3_errstr(error.Code()));
    }
    throw std::runtime_error("cannot open or create the settings store " + path.string() + ": " +
                             error.what());
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& path) : _path(path) {
    RequirePlainFiles(path);
    if (std::filesystem::exists(path)) CheckStartsLikeSqlite(path);
    try {
        _connection = Connection(path);
        sqlite3_busy_timeout(_connection.Handle(), kBusyTimeoutMs);
        // Until the file is known to be a store, closing must leave it and its log as they
        // are, to be moved aside whole: no checkpoint into it, no deleting the log.
        SetCheckpointOnClose(false);
        if (sqlite3_db_readonly(_connection.Handle(), "main") == 1) {
            throw SqliteError(SQLITE_READONLY, "the file is read-only");
        }
        if (IsBlank(_connection)) {
            UseDurableJournal();
            CreateSchema();
        } else {
            CheckIsStore(_connection);
            UseDurableJournal();
        }
        SetCheckpointOnClose(true);
        _upsert = Statement(
            _connection, "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)");
        _delete = Statement(_connection, "DELETE FROM entries WHERE key = ?1");
        _deleteAll = Statement(_connection, "DELETE FROM entries");
        _begin = Statement(_connection, "BEGIN IMMEDIATE");
        _commit = Statement(_connection, "COMMIT");
    } catch (const SqliteError& error) {
        ThrowOpenError(error, _path);
    }
}

void StoreFile::SetCheckpointOnClose(bool checkpoint) {
    sqlite3_db_config(_connection.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1,
                      nullptr);
}

void StoreFile::CreateSchema() {
    // The kind keeps an int an int; the value column has no declared type, so SQLite stores
    // every value as it was bound, without converting it.
    const std::string sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS entries "
        "(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA application_id = " +
        std::to_string(kApplicationId) + ";" +
        "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";" + "COMMIT;";
    _connection.Exec(sql.c_str());
}

void StoreFile::UseDurableJournal() {
    // Write-ahead logging commits with one append and one sync of the log, where a rollback
    // journal needs several syncs; the game flushes after single writes, so that counts.
    // Full syncs make every commit durable before Write returns, not only atomic.
    const std::string mode = QueryText(_connection, "PRAGMA journal_mode = WAL");
    if (mode != "wal") {
        throw SqliteError(SQLITE_CANTOPEN,
                          "cannot keep a write-ahead log (journal mode " + mode + ")");
    }
    _connection.Exec("PRAGMA synchronous = FULL");
}

std::vector<StoreEntry> StoreFile::ReadAll() {
    return ReadEntries(_connection, _path);
}

void StoreFile::Write(const PendingChanges& changes) {
    _begin.Run();
    try {
        if (changes.DeletesAll()) {
            _deleteAll.Run();
        }
        for (const auto& [key, change] : changes.ByKey()) {
            if (!change) {
                _delete.BindText(1, key);
                _delete.Run();
                continue;
            }
            _upsert.BindText(1, key);
            std::visit(
                [this](const auto& value) {
                    using Kind = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<Kind, int32_t>) {
                        _upsert.BindText(2, kIntKind);
                        _upsert.BindInt(3, value);
                    } else if constexpr (std::is_same_v<Kind, float>) {
                        _upsert.BindText(2, kFloatKind);
                        _upsert.BindDouble(3, static_cast<double>(value));
                    } else {
                        _upsert.BindText(2, kStringKind);
                        _upsert.BindText(3, *value);
                    }
                },
                *change);
            _upsert.Run();
        }
        _commit.Run();
    } catch (...) {
        if (sqlite3_get_autocommit(_connection.Handle()) == 0) {
            sqlite3_exec(_connection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

std::vector<StoreEntry> ReadStoreFile(const std::filesystem::path& path) {
    RequirePlainFiles(path);
    if (!std::filesystem::exists(path)) {
        throw std::runtime_error("there is no settings store " + path.string());
    }
    CheckStartsLikeSqlite(path);
    try {
        // Without a log beside it no game is writing the file (one that runs keeps its log
        // open) and everything is in the file: it is read as it is, and nothing is made
        // beside it. A log is the running or crashed game's, read through and left alone.
        const bool hasLog = std::filesystem::exists(WithSuffix(path, "-wal"));
        const Connection connection(path,
                                    hasLog ? OpenMode::ReadOnly : OpenMode::ReadOnlyImmutable);
        sqlite3_busy_timeout(connection.Handle(), kBusyTimeoutMs);
        if (IsBlank(connection)) return {};
        CheckIsStore(connection);
        return ReadEntries(connection, path);
    } catch (const SqliteError& error) {
        ThrowOpenError(error, path);
    }
}

}  // namespace platform::store_detail
