#pragma once

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace KorvexSdk::Tarvel {

// Queued records by unique key, in the order they were pushed. Pushing and looking a key
// up take constant time, so a backlog of many thousands of entries stays cheap to grow.
template <typename T>
class QueueMap {
public:
    using Entry = std::pair<std::string, T>;

    // Puts "0" in front of the key until it is free, adds the entry and returns its key.
    std::string Push(std::string key, T value) {
        while (_keys.contains(key)) {
            key.insert(key.begin(), '0');
        }
        _keys.insert(key);
        _entries.emplace_back(key, std::move(value));
        return key;
    }

    // Removes the entries of these keys; unknown keys are ignored. Returns how many went.
    size_t Remove(const std::vector<std::string>& keys) {
        std::unordered_set<std::string> doomed;
        for (const std::string& key : keys) {
            if (_keys.erase(key) > 0) {
                doomed.insert(key);
            }
        }
        if (!doomed.empty()) {
            std::erase_if(_entries,
                          [&](const Entry& entry) { return doomed.contains(entry.first); });
        }
        return doomed.size();
    }

    bool Contains(const std::string& key) const { return _keys.contains(key); }
    const std::vector<Entry>& Entries() const { return _entries; }
    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    void Clear() {
        _entries.clear();
        _keys.clear();
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        keys.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

private:
    std::vector<Entry> _entries;
    std::unordered_set<std::string> _keys;
};

}  // namespace KorvexSdk::Tarvel
