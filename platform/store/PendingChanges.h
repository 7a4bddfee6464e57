#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/HeldValue.h"

namespace platform::store_detail {

// The changes made in memory that the file has not got yet: the latest value of each key
// written, an empty value for each key deleted, and whether everything was deleted first.
class PendingChanges {
public:
    // Key order, so that a batch walks the file's key index from one end to the other.
    using Changes = std::map<std::string, std::optional<HeldValue>, std::less<>>;

    void Set(std::string_view key, const HeldValue& value);
    void Delete(std::string_view key);
    void DeleteAll();

    // Puts an older batch that failed to reach the file back beneath these newer changes.
    void PutBack(PendingChanges&& older);

    bool Empty() const { return !_deletesAll && _changes.empty(); }
    size_t Count() const { return _changes.size() + (_deletesAll ? 1 : 0); }
    bool DeletesAll() const { return _deletesAll; }
    const Changes& ByKey() const { return _changes; }

private:
    void Record(std::string_view key, std::optional<HeldValue> change);

    bool _deletesAll = false;
    Changes _changes;
};

}  // namespace platform::store_detail
