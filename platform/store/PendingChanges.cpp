#include "platform/store/PendingChanges.h"

namespace platform::store_detail {

void PendingChanges::Set(std::string_view key, const HeldValue& value) {
    Record(key, value);
}

void PendingChanges::Delete(std::string_view key) {
    Record(key, std::nullopt);
}

void PendingChanges::DeleteAll() {
    _deletesAll = true;
    _changes.clear();
}

void PendingChanges::PutBack(PendingChanges&& older) {
    // A newer delete-all already covers every older change.
    if (_deletesAll) {
        return;
    }
    // merge() moves over only the keys not changed since, so newer values win.
    _changes.merge(older._changes);
    _deletesAll = older._deletesAll;
}

void PendingChanges::Record(std::string_view key, std::optional<HeldValue> change) {
    if (auto it = _changes.find(key); it != _changes.end()) {
        it->second = std::move(change);
    } else {
        _changes.emplace(std::string(key), std::move(change));
    }
}

}  // namespace platform::store_detail
