#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/store/StoreValue.h"

namespace platform {

// Every entry of a store file, sorted by key, for tools that look at an install: the file
// is opened read-only, so nothing in it changes, nothing is moved, and a game running on it
// is not disturbed. Throws DamagedSettingsStore with one line naming the file and what is
// wrong, and std::runtime_error when the file cannot be read at all (a missing one among
// them).
std::vector<StoreEntry> ReadSettingsStore(const std::filesystem::path& file);

// The key-value settings store of one install, kept in one SQLite file.
//
// Reads come from memory. Writes land in memory at once and reach the file in one
// transaction on Flush(), on their own within a second of the first unflushed write, and
// when the store is closed. A flushed write survives a crash; a crash at any moment leaves
// every key with its old or its new value and the file readable.
//
// A write the file does not take (a full disk) keeps the changes in memory, to be written
// again, and is told to the owner through WriteFailure() rather than logged: the owner
// decides whether the run can go on, and says so once.
class SettingsStore {
public:
    // Opens (or creates) the store file. A file that is damaged or is not a store (an empty
    // one among them) is reported in one error line naming it, moved aside (never deleted),
    // and the store starts empty; an entry that cannot be read is one warning line naming
    // its key, and reads as missing while the others are kept. Throws
    // platform::NotARegularFile when the file or one SQLite keeps beside it is a directory,
    // a pipe or a device, and std::runtime_error when no store can be made at that path at
    // all (for example, an unwritable directory).
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);

    // Writes what is pending; logs one error line when that fails, unless FlushOrThrow()
    // has told the owner already and no write has succeeded since.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(std::string_view key) const;
    // Missing keys, or keys holding another kind, read as the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The text of a key without a copy, shared and immutable; none when the key holds no
    // text.
    std::shared_ptr<const std::string> GetSharedString(std::string_view key) const;
    std::optional<StoreValue> Get(std::string_view key) const;

    void SetInt(std::string_view key, int32_t value);
    // Several numbers that belong together: they reach the file in one transaction, all of
    // them or none.
    void SetInts(std::initializer_list<std::pair<std::string_view, int32_t>> values);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // SetString that takes the text over: it is not copied, in memory or on its way to the
    // file.
    void AdoptString(std::string_view key, std::string&& value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every pending change to the file and waits until it is durable. When the file
    // does not take them they stay pending and WriteFailure() says why.
    void Flush();
    // Flush() that fails loudly: throws std::runtime_error naming the store and saying what
    // could not be written, and drops those changes, which are then lost.
    void FlushOrThrow();
    // Why the last write did not reach the file; none once a write has.
    const std::optional<std::string>& WriteFailure() const;
    // Has the store's own thread write every pending change to the file now, instead of
    // within the second; returns at once.
    void PersistSoon();

    // Every entry, sorted by key.
    std::vector<StoreEntry> Entries() const;
    // The keys that begin with the prefix, in no order.
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
    const std::filesystem::path& File() const;

private:
    struct Impl;
    explicit SettingsStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

// The store the running game uses, as a phone's settings store is one per install.
// The application installs it at start-up; tests install one of their own.
SettingsStore& Settings();
bool HasSettings();

// Installs a store as the process's settings store for its lifetime.
class ScopedSettings {
public:
    explicit ScopedSettings(SettingsStore& store);
    ~ScopedSettings();
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

private:
    SettingsStore* _previous;
};

// Counts installations, so caches built over the installed store (the game's typed
// persistent values) know when they were built over another one.
uint64_t SettingsGeneration();

}  // namespace platform
