#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A map from a pair of ids to a number, with open addressing: once it has grown to the
// most pairs it held, adding and removing pairs allocates nothing.
class PairTable {
public:
    static uint64_t KeyOf(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
    }

    // The value stored for the pair, or -1.
    int64_t Find(uint64_t key) const;
    void Set(uint64_t key, uint32_t value);
    void Erase(uint64_t key);
    size_t Size() const { return _size; }

private:
    static constexpr uint64_t kEmpty = ~uint64_t{0};
    struct Slot {
        uint64_t key = kEmpty;
        uint32_t value = 0;
    };

    size_t SlotOf(uint64_t key) const;
    void Grow();

    std::vector<Slot> _slots;
    size_t _size = 0;
};

}  // namespace engine
