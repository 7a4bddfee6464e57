#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/log/Log.h"
#include "platform/store/MoveAside.h"
#include "platform/store/PersistQueue.h"
#include "platform/store/StoreFile.h"

namespace platform {
namespace {

using store_detail::DamagedStoreFile;
using store_detail::HeldValue;
using store_detail::PersistQueue;
using store_detail::StoreFile;

// Well inside the promised second, leaving room for the sync itself.
constexpr std::chrono::milliseconds kAutoPersistDelay(500);

// is_transparent, together with equal_to<>, lets find() take a string_view. Stored strings convert
// to a view here too, so a key hashes the same on both sides.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};
// Hashed, and looked up by string_view, so that reads allocate nothing.
using ValueMap = std::unordered_map<std::string, HeldValue, KeyHash, std::equal_to<>>;
using HeldText = std::shared_ptr<const std::string>;

struct OpenedFile {
    StoreFile file;
    std::vector<StoreEntry> entries;
};

std::string DamageLine(const std::filesystem::path& path, const DamagedStoreFile& damage) {
    return "settings store " + path.string() + " is damaged or is not a settings store (" +
           damage.what() + ")";
}

// Entries are read inside the try, so damage that shows only while reading is handled like damage
// met on opening. Other errors, and a failure to create the fresh file, go to the caller.
OpenedFile OpenReplacingDamage(const std::filesystem::path& path) {
    try {
        StoreFile file(path);
        std::vector<StoreEntry> entries = file.ReadAll();
        return {std::move(file), std::move(entries)};
    } catch (const DamagedStoreFile& damage) {
        // The damaged file is closed by now, so it can be moved.
        const std::filesystem::path aside =
            store_detail::MoveAsideDamaged(path, std::chrono::system_clock::now());
        Log::Error(DamageLine(path, damage) + "; moved it aside to " + aside.string() +
                   " and started an empty store");
    }
    return {StoreFile(path), {}};
}

}  // namespace

std::vector<StoreEntry> ReadSettingsStore(const std::filesystem::path& file) {
    try {
        return store_detail::ReadStoreFile(file);
    } catch (const DamagedStoreFile& damage) {
        // Turns the internal exception into the public one; other errors pass through unchanged.
        throw DamagedSettingsStore(DamageLine(file, damage));
    }
}

struct SettingsStore::Impl {
    // Only the file is moved out of opened here, so its entries are still there for the body. They
    // go straight into the map, not through Write, because the file already has them.
    Impl(std::filesystem::path path, OpenedFile opened)
        : file(std::move(path)), queue(std::move(opened.file), kAutoPersistDelay) {
        values.reserve(opened.entries.size());
        for (StoreEntry& entry : opened.entries) {
            values.emplace(std::move(entry.key), store_detail::Hold(std::move(entry.value)));
        }
    }

    // The pointer leads into the map. It survives rehashing, but not the removal of its key, and a
    // later write to the key changes what it shows.
    const HeldValue* Find(std::string_view key) const {
        const auto it = values.find(key);
        return it != values.end() ? &it->second : nullptr;
    }

    // There is no conversion between kinds: a key holding the integer 3 reads as the default
    // through GetFloat. Texts cannot be read this way, as they are held by pointer.
    template <class T>
    T Read(std::string_view key, T defaultValue) const {
        const HeldValue* value = Find(key);
        const T* typed = value != nullptr ? std::get_if<T>(value) : nullptr;
        return typed != nullptr ? *typed : defaultValue;
    }

    void Write(std::string_view key, StoreValue value) {
        // The map and the queue both get this value; for a text they share one string.
        const HeldValue held = store_detail::Hold(std::move(value));
        if (Take(key, held)) queue.Set(key, held);
    }

    // Puts the value in memory; false when the key holds it already, so that writing it
    // changes nothing and nothing is queued.
    bool Take(std::string_view key, const HeldValue& held) {
        if (const auto it = values.find(key); it != values.end()) {
            // A change of kind counts as a change, so the float 1 written over the integer 1 is
            // stored and queued.
            if (store_detail::SameValue(it->second, held)) {
                return false;
            }
            // Plain assignment could free a long old text right here, on the store's thread.
            queue.Retire(std::exchange(it->second, held));
        } else {
            values.emplace(std::string(key), held);
        }
        return true;
    }

    // Writes what is queued; remembers why when the file does not take it.
    void WriteQueued() {
        std::optional<std::string> failure = queue.WriteNow();
        writeFailure =
            failure
                ? std::optional<std::string>("settings store " + file.string() + ": " + *failure)
                : std::nullopt;
        if (!failure) failureThrown = false;
    }

    const std::filesystem::path file;
    std::optional<std::string> writeFailure;
    // FlushOrThrow() has told the owner that writes fail, and none has succeeded since.
    bool failureThrown = false;
    // Read and changed by the store's own thread only; the persisting thread sees the queue.
    ValueMap values;
    PersistQueue queue;
};

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    // The file is opened and read before Impl is built, so the persisting thread starts only after
    // loading is done. Plain new is used because the constructor is private.
    return std::unique_ptr<SettingsStore>(
        new SettingsStore(std::make_unique<Impl>(file, OpenReplacingDamage(file))));
}

SettingsStore::SettingsStore(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SettingsStore::~SettingsStore() {
    _impl->WriteQueued();
    if (_impl->writeFailure && !_impl->failureThrown) {
        Log::Error(*_impl->writeFailure + "; they are lost");
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    return _impl->Find(key) != nullptr;
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return _impl->Read(key, defaultValue);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return _impl->Read(key, defaultValue);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const HeldValue* value = _impl->Find(key);
    const HeldText* text = value != nullptr ? std::get_if<HeldText>(value) : nullptr;
    return text != nullptr ? **text : std::string(defaultValue);
}

std::shared_ptr<const std::string> SettingsStore::GetSharedString(std::string_view key) const {
    const HeldValue* value = _impl->Find(key);
    const HeldText* text = value != nullptr ? std::get_if<HeldText>(value) : nullptr;
    // The caller's pointer keeps the text alive after the key is overwritten or deleted, since a
    // write replaces the map's pointer and leaves the string as it was.
    return text != nullptr ? *text : nullptr;
}

std::optional<StoreValue> SettingsStore::Get(std::string_view key) const {
    const HeldValue* value = _impl->Find(key);
    return value != nullptr ? std::optional<StoreValue>(store_detail::Copy(*value)) : std::nullopt;
}

void SettingsStore::SetInt(std::string_view key, int32_t value) {
    _impl->Write(key, value);
}

void SettingsStore::SetInts(std::initializer_list<std::pair<std::string_view, int32_t>> values) {
    std::vector<std::pair<std::string_view, HeldValue>> changed;
    for (const auto& [key, value] : values) {
        // Memory takes each number at once, but the queue gets the changed ones together
        // afterwards. When a key is listed twice, the later number wins in both places.
        if (_impl->Take(key, value)) changed.emplace_back(key, value);
    }
    _impl->queue.SetTogether(changed);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    _impl->Write(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    _impl->Write(key, std::string(value));
}

void SettingsStore::AdoptString(std::string_view key, std::string&& value) {
    // The caller's string is given up even when the key already holds the same text and nothing is
    // queued.
    _impl->Write(key, std::move(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    // Deleting a missing key queues nothing, so it causes no write.
    if (const auto it = _impl->values.find(key); it != _impl->values.end()) {
        _impl->queue.Retire(std::move(it->second));
        _impl->values.erase(it);
        _impl->queue.Delete(key);
    }
}

void SettingsStore::DeleteAll() {
    _impl->values.clear();
    // Queued even when the map is empty. It discards the changes waiting so far, and those made
    // afterwards are applied on top of the deletion.
    _impl->queue.DeleteAll();
}

void SettingsStore::PersistSoon() {
    _impl->queue.PersistSoon();
}

void SettingsStore::Flush() {
    _impl->WriteQueued();
}

void SettingsStore::FlushOrThrow() {
    _impl->WriteQueued();
    if (!_impl->writeFailure) return;
    _impl->queue.DropQueued();
    _impl->failureThrown = true;
    throw std::runtime_error(*_impl->writeFailure + "; they are lost");
}

const std::optional<std::string>& SettingsStore::WriteFailure() const {
    return _impl->writeFailure;
}

std::vector<StoreEntry> SettingsStore::Entries() const {
    std::vector<StoreEntry> entries;
    entries.reserve(_impl->values.size());
    for (const auto& [key, value] : _impl->values) {
        entries.push_back({key, store_detail::Copy(value)});
    }
    // The map has no useful order. Keys are unique, so no tie needs settling, and they compare by
    // bytes: "B" comes before "a".
    std::sort(entries.begin(), entries.end(),
              [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return entries;
}

std::vector<std::string> SettingsStore::KeysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _impl->values) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
}

const std::filesystem::path& SettingsStore::File() const {
    return _impl->file;
}

}  // namespace platform
