/*
 * Grows and fills the hash table behind the event bus. A name's hash picks a slot, and a slot
 * taken by another name sends the search on to the next, wrapping at the end. Channels leave only
 * all together, through Clear, since emptying a single slot would cut the probe runs that pass
 * over it.
 */
#include "core/events/ChannelTable.h"

namespace MyUtilites {
namespace {

// Has room for 32 names: the 33rd makes 2 * 33 exceed 64, and the table doubles to 128.
constexpr std::size_t kFirstCapacity = 64;

}  // namespace

ObjectEvent& ChannelTable::FindOrAdd(std::string_view name) {
    // At most half full, so that a probe run stays short and always meets an empty slot.
    if (2 * static_cast<std::size_t>(_count + 1) > _slots.size()) Grow();
    // Probing waits until after Grow, which moves the slots and would leave an earlier index
    // pointing at the wrong one.
    const Key key = Key::Of(name);
    Slot& slot = _slots[Probe(key, name)];
    if (!slot.channel) {
        slot.key = key;
        slot.channel = std::make_unique<Channel>(Channel{std::string(name), {}});
        ++_count;
    }
    return slot.channel->listeners;
}

void ChannelTable::Clear() {
    _slots.clear();
    _mask = 0;
    _count = 0;
}

void ChannelTable::Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots = std::vector<Slot>(old.empty() ? kFirstCapacity : 2 * old.size());
    _mask = _slots.size() - 1;
    for (Slot& slot : old) {
        if (!slot.channel) continue;
        // Names already in the table are distinct, so the first empty slot will do and no text is
        // compared.
        std::size_t at = slot.key.hash & _mask;
        while (_slots[at].channel)
            at = (at + 1) & _mask;
        _slots[at] = std::move(slot);
    }
}

}  // namespace MyUtilites
