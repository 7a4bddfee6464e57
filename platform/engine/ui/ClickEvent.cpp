#include "platform/engine/ui/ClickEvent.h"

#include <algorithm>

namespace engine {

int ClickEvent::AddListener(Listener listener, std::optional<LifeWatch> owner) {
    const int id = _nextId++;
    _entries.push_back({id, std::move(listener), std::move(owner)});
    return id;
}

void ClickEvent::RemoveListener(int id) {
    // Emptied rather than erased while a click is being told, so its walk stays valid.
    for (Entry& entry : _entries) {
        if (entry.id == id) entry.listener = nullptr;
    }
    if (_invoking == 0) std::erase_if(_entries, [](const Entry& entry) { return !entry.listener; });
}

void ClickEvent::Invoke() {
    const std::size_t count = _entries.size();
    ++_invoking;
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = _entries[i];
        if (entry.listener && (!entry.owner || entry.owner->Alive())) {
            // A copy: the listener may add others, which can move the entries.
            const Listener listener = entry.listener;
            listener();
        }
    }
    --_invoking;
    if (_invoking == 0) std::erase_if(_entries, [](const Entry& entry) { return !entry.listener; });
}

int ClickEvent::Count() const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [](const Entry& entry) { return entry.listener; }));
}

}  // namespace engine
