#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/Multicast.h"
#include "core/events/Payload.h"

namespace MyUtilites {

// The listeners of one event name.
using ObjectEvent = Multicast<const Payload&>;

// The event bus's channels by name: an open-addressed table, found in a few instructions on
// every emission (it sits in the header so that an emission inlines the search). A channel
// keeps its address for its whole life, so an emission walking one is safe while a handler
// makes others.
class ChannelTable {
public:
    ObjectEvent* Find(std::string_view name) const {
        if (_count == 0) return nullptr;
        const Slot& slot = _slots[Probe(Key::Of(name), name)];
        return slot.channel ? &slot.channel->listeners : nullptr;
    }
    ObjectEvent& FindOrAdd(std::string_view name);
    int Count() const { return _count; }
    void Clear();

private:
    // What a name is told apart by at a glance: its length with its first sixteen and last
    // eight bytes, and the hash of the first and last eight (where event names differ;
    // names alike there only share a probe run). For names of up to 24 bytes the key is
    // the whole name, so that finding one compares a few words and no text. The words are
    // read whole, overlapping where a name is shorter than twenty-four bytes (its length
    // tells where they start), so that a name known only at run time costs a few loads and
    // no byte-by-byte copy.
    struct Key {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        std::uint64_t last = 0;
        std::uint64_t size = 0;
        std::uint64_t hash = 0;

        static constexpr std::size_t kWholeNameBytes = 24;

        static Key Of(std::string_view name) {
            Key key{.size = name.size()};
            const char* bytes = name.data();
            if (name.size() >= 16) {
                std::memcpy(&key.first, bytes, 8);
                std::memcpy(&key.second, bytes + 8, 8);
                std::memcpy(&key.last, bytes + name.size() - 8, 8);
            } else if (name.size() >= 8) {
                std::memcpy(&key.first, bytes, 8);
                std::memcpy(&key.last, bytes + name.size() - 8, 8);
            } else {
                std::memcpy(&key.first, bytes, name.size());
            }
            const std::uint64_t mixed =
                (key.first ^ key.size) * 0x9E3779B97F4A7C15ull + key.last * 0xC2B2AE3D27D4EB4Full;
            key.hash = mixed ^ (mixed >> 29);
            return key;
        }
        bool operator==(const Key&) const = default;
    };
    struct Channel {
        std::string name;
        ObjectEvent listeners;
    };
    struct Slot {
        Key key;
        std::unique_ptr<Channel> channel;
    };

    // The slot holding `name`, or the empty slot where it would go.
    std::size_t Probe(const Key& key, std::string_view name) const {
        for (std::size_t at = key.hash & _mask;; at = (at + 1) & _mask) {
            const Slot& slot = _slots[at];
            if (!slot.channel) return at;
            if (slot.key == key && (key.size <= Key::kWholeNameBytes || slot.channel->name == name))
                return at;
        }
    }
    void Grow();

    std::vector<Slot> _slots;
    std::size_t _mask = 0;  // the table's size less one: sizes are powers of two
    int _count = 0;
};

}  // namespace MyUtilites
