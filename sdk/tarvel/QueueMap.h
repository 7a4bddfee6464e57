#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace KorvexSdk::Tarvel {

// Queued records by unique key, in the order they were pushed. Pushing, looking a key up and
// removing the oldest entries take time that does not grow with the queue, so a backlog of
// many thousands of entries stays cheap to grow and to drain.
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
        if (IsOldest(keys)) {
            for (const std::string& key : keys) {
                _keys.erase(key);
            }
            _entries.erase(_entries.begin(), _entries.begin() + static_cast<long>(keys.size()));
            return keys.size();
        }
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
    const std::deque<Entry>& Entries() const { return _entries; }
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
    // The keys are those of the oldest entries, in order: what a delivered batch removes.
    bool IsOldest(const std::vector<std::string>& keys) const {
        return keys.size() <= _entries.size() &&
               std::equal(
                   keys.begin(), keys.end(), _entries.begin(),
                   [](const std::string& key, const Entry& entry) { return key == entry.first; });
    }

    std::deque<Entry> _entries;
    std::unordered_set<std::string> _keys;
};

}  // namespace KorvexSdk::Tarvel
