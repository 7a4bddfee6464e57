/*
 * A hash table with linear probing whose size is a power of two and which stays at most half full.
 * Find, Set and Erase share SlotOf, which yields either the key's slot or the empty one where it
 * would go.
 */
#include "platform/engine/physics/PairTable.h"

namespace engine {

namespace {

size_t Hash(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<size_t>(key);
}

}  // namespace

size_t PairTable::SlotOf(uint64_t key) const {
    // Masking replaces the modulo because the size is a power of two. The loop ends because empty
    // slots always remain; the table must not be empty here.
    const size_t mask = _slots.size() - 1;
    size_t slot = Hash(key) & mask;
    while (_slots[slot].key != kEmpty && _slots[slot].key != key)
        slot = (slot + 1) & mask;
    return slot;
}

int64_t PairTable::Find(uint64_t key) const {
    if (_slots.empty()) return -1;
    const Slot& slot = _slots[SlotOf(key)];
    return slot.key == key ? int64_t{slot.value} : -1;
}

void PairTable::Set(uint64_t key, uint32_t value) {
    // With 64 slots, the 32nd key still fits (64 > 64 is false) and the 33rd doubles the table.
    if ((_size + 1) * 2 > _slots.size()) Grow();
    Slot& slot = _slots[SlotOf(key)];
    if (slot.key != key) {
        slot.key = key;
        ++_size;
    }
    slot.value = value;
}

void PairTable::Erase(uint64_t key) {
    if (_slots.empty()) return;
    const size_t mask = _slots.size() - 1;
    size_t hole = SlotOf(key);
    if (_slots[hole].key != key) return;
    // Backward-shift deletion: pull later members of the probe run into the hole, so that
    // no tombstones slow the table down.
    for (size_t next = (hole + 1) & mask; _slots[next].key != kEmpty; next = (next + 1) & mask) {
        const size_t home = Hash(_slots[next].key) & mask;
        // With the hole at 5 and an entry at 7, a home of 4 gives 3 >= 2, so it moves; a home of 6
        // gives 1 >= 2, so it stays, since slot 5 lies before its probe start.
        const bool homeBeforeHole = ((next - home) & mask) >= ((next - hole) & mask);
        if (homeBeforeHole) {
            _slots[hole] = _slots[next];
            hole = next;
        }
    }
    _slots[hole].key = kEmpty;
    --_size;
}

void PairTable::Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    _size = 0;
    for (const Slot& slot : old) {
        if (slot.key != kEmpty) Set(slot.key, slot.value);
    }
}

}  // namespace engine
