/*
 * Keeps received requests and their parsed content in a SQLite file, using one connection shared
 * by all threads. Public methods other than the constructor and destructor take the mutex for
 * their whole run, while the private helpers rely on the caller for that. A request row is added
 * first and its id returned; content rows then refer to that id and are written together with the
 * request's final status. JSON values are stored as their dumped text and parsed again when read.
 */
#include "tools/korvex-dev-server/ReceivedStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace KorvexDevServer {
namespace {

// One prepared statement; values are always bound, never spliced into the SQL.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // On failure SQLite leaves _statement null, so nothing leaks although a throwing
        // constructor means the destructor will not run.
        if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("dev server database: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    // A copy would finalize the same statement a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter indexes start at 1, while the column numbers taken by Int, Text and Json start at
    // 0.
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(_statement, index, value);
        return *this;
    }
    Statement& Bind(int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so a temporary such as the result of
        // dump() can be bound. Passing the size keeps zero bytes inside the text.
        sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    // True while there is a row to read.
    bool Step() {
        // An insert or update does all its work in the first call and returns false; a select
        // needs one call per row.
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result != SQLITE_DONE) {
            throw std::runtime_error(std::string("dev server database: ") + sqlite3_errmsg(_db));
        }
        return false;
    }
    int64_t Int(int column) const { return sqlite3_column_int64(_statement, column); }
    std::string Text(int column) const {
        // The text is fetched before its size, because sqlite3_column_bytes then counts the bytes
        // of that same UTF-8 form. A NULL column gives a null pointer and is read as an empty
        // string.
        const auto* text = sqlite3_column_text(_statement, column);
        const int size = sqlite3_column_bytes(_statement, column);
        return text == nullptr
                   ? std::string()
                   : std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
    }
    nlohmann::ordered_json Json(int column) const {
        // Empty text is not JSON and would throw, so columns read this way must always hold a
        // dumped value.
        return nlohmann::ordered_json::parse(Text(column));
    }

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace

ReceivedStore::ReceivedStore(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &_db) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it must still be
        // closed. The message is copied first because it belongs to that connection; a null
        // connection means none could be allocated, and closing null does nothing.
        const std::string message = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
    // In write-ahead mode another process can read the file while the server is writing to it.
    Execute("PRAGMA journal_mode=WAL");
    Execute(
        "CREATE TABLE IF NOT EXISTS requests(id INTEGER PRIMARY KEY, received_at_ms INTEGER, "
        "method TEXT, path TEXT, status INTEGER, headers TEXT, body TEXT, "
        "query TEXT NOT NULL DEFAULT '{}')");
    Execute(
        "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, request_id INTEGER, "
        "event_name TEXT, event_params TEXT, event_time_ms INTEGER)");
    Execute(
        "CREATE TABLE IF NOT EXISTS user_properties(id INTEGER PRIMARY KEY, request_id INTEGER, "
        "name TEXT, value TEXT)");
    Execute(
        "CREATE TABLE IF NOT EXISTS experiment_variants(id INTEGER PRIMARY KEY, "
        "request_id INTEGER, idfa TEXT, idfv TEXT, idfm TEXT, experiment_id INTEGER, "
        "variant_id INTEGER)");
    // Files written before requests kept their query get the column, empty in old rows.
    if (!HasColumn("requests", "query")) {
        // SQLite accepts a new NOT NULL column only with a default that is not null, and '{}' lets
        // Requests parse the query of old rows.
        Execute("ALTER TABLE requests ADD COLUMN query TEXT NOT NULL DEFAULT '{}'");
    }
}

ReceivedStore::~ReceivedStore() {
    sqlite3_close(_db);
}

void ReceivedStore::Execute(const char* sql) const {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is allocated by SQLite, so it is copied and then released with sqlite3_free
        // before throwing.
        const std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("dev server database: " + message);
    }
}

bool ReceivedStore::HasColumn(const char* table, const std::string& column) const {
    Statement select(_db, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    return select.Bind(1, std::string(table)).Bind(2, column).Step();
}

// The caller must hold _mutex: the transaction belongs to the shared connection, and a second
// BEGIN inside it would fail. COMMIT is within the try block, so a failed commit is rolled back as
// well, and the exception goes on to the caller.
template <typename Write>
void ReceivedStore::InTransaction(Write write) {
    Execute("BEGIN");
    try {
        write();
        Execute("COMMIT");
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
}

int64_t ReceivedStore::AddRequest(const ReceivedRequest& request) {
    std::lock_guard lock(_mutex);
    Statement insert(_db,
                     "INSERT INTO requests(received_at_ms, method, path, query, status, headers, "
                     "body) VALUES(?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, request.receivedAtMs)
        .Bind(2, request.method)
        .Bind(3, request.path)
        .Bind(4, request.query.dump())
        .Bind(5, int64_t{request.status})
        .Bind(6, request.headers.dump())
        .Bind(7, request.body)
        .Step();
    // Read while the lock is still held, since it reports the connection's latest insert, which
    // could otherwise be another thread's. It equals the id column because an INTEGER PRIMARY KEY
    // is the rowid.
    return sqlite3_last_insert_rowid(_db);
}

void ReceivedStore::SetRequestStatus(int64_t requestId, int status) {
    std::lock_guard lock(_mutex);
    // An id that matches no row changes nothing and raises no error.
    Statement update(_db, "UPDATE requests SET status = ? WHERE id = ?");
    update.Bind(1, int64_t{status}).Bind(2, requestId).Step();
}

void ReceivedStore::AddBatch(int64_t requestId, const std::vector<ReceivedEvent>& events,
                             const std::vector<ReceivedUserProperty>& userProperties, int status) {
    std::lock_guard lock(_mutex);
    // Two events and one property make three inserts and one update under a single commit, so a
    // failure part way leaves neither rows nor the new status.
    InTransaction([&] {
        for (const ReceivedEvent& event : events) {
            Statement insert(_db,
                             "INSERT INTO events(request_id, event_name, event_params, "
                             "event_time_ms) VALUES(?, ?, ?, ?)");
            // Uses the requestId argument, not the one inside the event, which the reader of a
            // body cannot know.
            insert.Bind(1, requestId)
                .Bind(2, event.eventName)
                .Bind(3, event.eventParams.dump())
                .Bind(4, event.eventTimeMs)
                .Step();
        }
        for (const ReceivedUserProperty& property : userProperties) {
            Statement insert(
                _db, "INSERT INTO user_properties(request_id, name, value) VALUES(?, ?, ?)");
            insert.Bind(1, requestId).Bind(2, property.name).Bind(3, property.value.dump()).Step();
        }
        Statement update(_db, "UPDATE requests SET status = ? WHERE id = ?");
        update.Bind(1, int64_t{status}).Bind(2, requestId).Step();
    });
}

void ReceivedStore::AddExperimentVariants(int64_t requestId,
                                          const std::vector<ReceivedExperimentVariant>& variants,
                                          int status) {
    std::lock_guard lock(_mutex);
    InTransaction([&] {
        for (const ReceivedExperimentVariant& variant : variants) {
            Statement insert(_db,
                             "INSERT INTO experiment_variants(request_id, idfa, idfv, idfm, "
                             "experiment_id, variant_id) VALUES(?, ?, ?, ?, ?, ?)");
            // Dumping keeps a missing id apart from text: null is stored as null without quotes,
            // while a string is stored with its quotes.
            insert.Bind(1, requestId)
                .Bind(2, variant.idfa.dump())
                .Bind(3, variant.idfv.dump())
                .Bind(4, variant.idfm.dump())
                .Bind(5, variant.experimentId)
                .Bind(6, variant.variantId)
                .Step();
        }
        Statement update(_db, "UPDATE requests SET status = ? WHERE id = ?");
        update.Bind(1, int64_t{status}).Bind(2, requestId).Step();
    });
}

std::vector<ReceivedRequest> ReceivedStore::Requests(const std::optional<std::string>& path) const {
    std::lock_guard lock(_mutex);
    Statement select(_db, path ? "SELECT id, received_at_ms, method, path, query, status, headers, "
                                 "body FROM requests WHERE path = ? ORDER BY id"
                               : "SELECT id, received_at_ms, method, path, query, status, headers, "
                                 "body FROM requests ORDER BY id");
    // Only the first of the two queries has a parameter to bind.
    if (path) {
        select.Bind(1, *path);
    }
    std::vector<ReceivedRequest> requests;
    while (select.Step()) {
        // The column numbers follow the select list, so both queries must name the same columns in
        // the same order. The body is read as plain text because a request may carry anything,
        // including text that is not JSON.
        requests.push_back({select.Int(0), select.Int(1), select.Text(2), select.Text(3),
                            select.Json(4), static_cast<int>(select.Int(5)), select.Json(6),
                            select.Text(7)});
    }
    return requests;
}

std::vector<ReceivedEvent> ReceivedStore::Events() const {
    std::lock_guard lock(_mutex);
    Statement select(
        _db, "SELECT request_id, event_name, event_params, event_time_ms FROM events ORDER BY id");
    std::vector<ReceivedEvent> events;
    while (select.Step()) {
        events.push_back({select.Int(0), select.Text(1), select.Json(2), select.Int(3)});
    }
    return events;
}

std::vector<ReceivedUserProperty> ReceivedStore::UserProperties() const {
    std::lock_guard lock(_mutex);
    Statement select(_db, "SELECT request_id, name, value FROM user_properties ORDER BY id");
    std::vector<ReceivedUserProperty> properties;
    while (select.Step()) {
        // The value was dumped when stored, so parsing it restores its original JSON type, such as
        // a number or a string.
        properties.push_back({select.Int(0), select.Text(1), select.Json(2)});
    }
    return properties;
}

std::vector<ReceivedExperimentVariant> ReceivedStore::ExperimentVariants() const {
    std::lock_guard lock(_mutex);
    Statement select(_db,
                     "SELECT request_id, idfa, idfv, idfm, experiment_id, variant_id FROM "
                     "experiment_variants ORDER BY id");
    std::vector<ReceivedExperimentVariant> variants;
    while (select.Step()) {
        variants.push_back({select.Int(0), select.Json(1), select.Json(2), select.Json(3),
                            select.Int(4), select.Int(5)});
    }
    return variants;
}

void ReceivedStore::Clear() {
    std::lock_guard lock(_mutex);
    // sqlite3_exec runs the statements in turn, and without a BEGIN each commits by itself. The
    // tables have no AUTOINCREMENT, so ids begin at 1 again and one obtained before a clear must
    // not be used to identify a later request.
    Execute(
        "DELETE FROM requests; DELETE FROM events; DELETE FROM user_properties; "
        "DELETE FROM experiment_variants;");
}

}  // namespace KorvexDevServer
