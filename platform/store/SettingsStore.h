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

namespace platform {

// One stored value: a 32-bit integer, a 32-bit float or a string.
using StoreValue = std::variant<int32_t, float, std::string>;

struct StoreEntry {
    std::string key;
    StoreValue value;
};

// A store file that is damaged or is not a settings store.
class DamagedSettingsStore : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
class SettingsStore {
public:
    // Opens (or creates) the store file. A file that is damaged or is not a store is
    // reported in one error line naming it, moved aside (never deleted), and the store
    // starts empty. Throws std::runtime_error only when no store can be made at that path
    // at all (for example, an unwritable directory).
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);

    ~SettingsStore();  // flushes what is pending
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

    // Writes every pending change to the file and waits until it is durable.
    void Flush();
    // Has the store's own thread write every pending change to the file now, instead of
    // within the second; returns at once.
    void PersistSoon();

    // Every entry, sorted by key.
    std::vector<StoreEntry> Entries() const;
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
