/*
 * Keeps each component's position inside the component itself, so adding and removing need no
 * search. A component re-enabled during a pass goes to the end, past the count ForEach took, and
 * waits for the next pass.
 */
#include "platform/engine/ComponentList.h"

#include "platform/engine/Component.h"

namespace engine {

void ComponentList::Add(Component& component) {
    int& slot = component._slots[static_cast<size_t>(_slot)];
    if (slot >= 0) return;
    slot = static_cast<int>(_entries.size());
    _entries.push_back(&component);
}

void ComponentList::Remove(Component& component) {
    int& slot = component._slots[static_cast<size_t>(_slot)];
    if (slot < 0) return;
    _entries[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++_holes;
}

void ComponentList::Compact() {
    // Moving entries during a walk would make ForEach skip some.
    if (_holes == 0 || _walking > 0) return;
    size_t kept = 0;
    for (Component* c : _entries) {
        if (c == nullptr) continue;
        c->_slots[static_cast<size_t>(_slot)] = static_cast<int>(kept);
        _entries[kept++] = c;
    }
    _entries.resize(kept);
    _holes = 0;
}

}  // namespace engine
