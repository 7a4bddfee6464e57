#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/tween/TweenNode.h"

namespace engine::detail {

// Storage of every tween and sequence. Released slots are reused, so a running game
// stops allocating once it has seen its largest number of tweens. Nodes live in blocks
// that never move, so a node keeps its address while callbacks create new ones
// mid-update, and neighbours share cache lines; a block keeps its nodes' extras in an
// array of their own, so that a frame's pass over the nodes does not step over them.
class TweenPool {
public:
    TweenId Allocate(TweenOwner owner);
    // Releases the node and, for a sequence, the tweens it owns.
    void Release(std::uint32_t index);

    // The node the id names, or null once that use of the slot has been released.
    TweenNode* Find(TweenId id) {
        if (id.index >= _size) return nullptr;
        TweenNode& node = At(id.index);
        return node.inUse && node.generation == id.generation ? &node : nullptr;
    }
    TweenNode& At(std::uint32_t index) {
        return _blocks[index / kBlockSize]->nodes[index % kBlockSize];
    }
    TweenExtras& Extras(std::uint32_t index) {
        return _blocks[index / kBlockSize]->extras[index % kBlockSize];
    }
    std::uint32_t Size() const { return _size; }

private:
    static constexpr std::uint32_t kBlockSize = 256;

    struct Block {
        TweenNode nodes[kBlockSize];
        TweenExtras extras[kBlockSize];
    };

    std::vector<std::unique_ptr<Block>> _blocks;
    std::uint32_t _size = 0;
    std::vector<std::uint32_t> _free;
};

}  // namespace engine::detail
