#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;

// The enabled components that take one per-step call, in the order they were enabled.
// Removal leaves a hole that is closed after the pass, so a component may enable or
// disable others (or itself) while the list is being walked.
class ComponentList {
public:
    explicit ComponentList(int slot) : _slot(slot) {}

    void Add(Component& component);
    void Remove(Component& component);

    // Calls `step` on each component present when the pass began.
    template <class F>
    void ForEach(F&& step) {
        const std::size_t count = _entries.size();
        ++_walking;
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* c = _entries[i]) step(*c);
        }
        --_walking;
        Compact();
    }

    int Count() const { return static_cast<int>(_entries.size()) - _holes; }

private:
    void Compact();

    int _slot;
    std::vector<Component*> _entries;
    int _holes = 0;
    int _walking = 0;
};

}  // namespace engine
