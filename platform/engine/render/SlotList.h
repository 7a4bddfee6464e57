#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// An unordered list of members added and removed in constant time: each member keeps its
// place in the list (its slot, -1 while outside), and a removal moves the last member into
// the hole. Members must not be added or removed while the list is being walked.
template <class T>
class SlotList {
public:
    void Add(T& member, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(_members.size());
        _members.push_back(&member);
        _slots.push_back(&slot);
    }

    void Remove(int& slot) {
        if (slot < 0) return;
        const auto hole = static_cast<std::size_t>(slot);
        _members[hole] = _members.back();
        _slots[hole] = _slots.back();
        *_slots[hole] = slot;
        _members.pop_back();
        _slots.pop_back();
        slot = -1;
    }

    const std::vector<T*>& Members() const { return _members; }

private:
    std::vector<T*> _members;
    std::vector<int*> _slots;
};

}  // namespace engine
