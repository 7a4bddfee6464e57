#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/store/PendingChanges.h"
#include "platform/store/Sqlite.h"
#include "platform/store/StoreValue.h"

namespace platform::store_detail {

// The file holds something, but not a store this build can read.
class DamagedStoreFile : public DamagedSettingsStore {
public:
    using DamagedSettingsStore::DamagedSettingsStore;
};

// Every entry of the store at the path, sorted by key, read without writing to the file or
// making anything beside it: a game may be running on it, a crashed run's log stays for the
// game to fold in, and the directory may be one the reader cannot write to. Entries that
// cannot be read are left out with a warning each. Throws DamagedStoreFile (an empty file
// among them), platform::NotARegularFile, and std::runtime_error when the file cannot be
// opened (a missing one among them).
std::vector<StoreEntry> ReadStoreFile(const std::filesystem::path& path);

// The store's SQLite file: one table of (key, kind, value) rows, in write-ahead-log mode
// with full syncs, marked with an application id and a schema version so that any other
// SQLite file is recognised as not being a store.
class StoreFile {
public:
    // Opens the store at the path, making a new one where there is no file. Throws
    // DamagedStoreFile for a file that is damaged or is not a store (an empty one among
    // them), platform::NotARegularFile when it or its log is not a plain file, and
    // std::runtime_error when no store can be opened or made there at all.
    explicit StoreFile(const std::filesystem::path& path);

    // Every entry, sorted by key; a row that holds no value this build reads is left out
    // with a warning.
    std::vector<StoreEntry> ReadAll();

    // Applies the changes in one transaction and returns once it is durable. On failure the
    // file is left as it was and std::runtime_error is thrown.
    void Write(const PendingChanges& changes);

private:
    void CreateSchema();
    void UseDurableJournal();
    void SetCheckpointOnClose(bool checkpoint);

    std::filesystem::path _path;
    // Declared first so that the statements are finalised before the connection closes.
    Connection _connection;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;
    Statement _begin;
    Statement _commit;
};

}  // namespace platform::store_detail
