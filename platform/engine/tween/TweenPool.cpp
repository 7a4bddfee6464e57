#include "platform/engine/tween/TweenPool.h"

#include <utility>

#include "platform/engine/assert/Assert.h"

namespace engine::detail {

TweenId TweenPool::Allocate(TweenOwner owner) {
    ENGINE_ASSERT(owner.watch.Flag() == nullptr || owner.watch.Alive(),
                  "a tween was made for an owner already destroyed");
    std::uint32_t index = 0;
    if (_free.empty()) {
        if (_size % kBlockSize == 0) _blocks.push_back(std::make_unique<Block>());
        index = _size++;
    } else {
        index = _free.back();
        _free.pop_back();
    }
    TweenNode& node = At(index);
    const std::uint32_t generation = node.generation;
    node = TweenNode{};
    node.generation = generation;
    node.inUse = true;
    TweenExtras& extras = Extras(index);
    extras = TweenExtras{};
    extras.owner = std::move(owner);
    node.ownerAlive = extras.owner.watch.Flag();
    return {index, generation};
}

void TweenPool::Release(std::uint32_t index) {
    TweenNode& slot = At(index);
    TweenExtras& slotExtras = Extras(index);
    // Moved out first, so that the slot is already free when the callbacks it held are
    // destroyed (their captures may reach back into the runner).
    TweenNode released = std::move(slot);
    TweenExtras releasedExtras = std::move(slotExtras);
    slot = TweenNode{};
    slotExtras = TweenExtras{};
    slot.generation = released.generation + 1;
    _free.push_back(index);
    if (const auto* sequence = std::get_if<SequenceBody>(&released.body)) {
        for (const SequenceEntry& entry : sequence->entries) {
            if (entry.node != kNoNode) Release(entry.node);
        }
    }
}

}  // namespace engine::detail
