#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/tween/TweenNode.h"

namespace engine::detail {

// Storage of every tween and sequence. Released slots are reused, so a running game
// stops allocating once it has seen its largest number of tweens. Nodes live in blocks
// that never move, so a node keeps its address while callbacks create new ones
// mid-update, and neighbours share cache lines.
class TweenPool {
public:
    TweenId Allocate(TweenOwner owner);
    // Releases the node and, for a sequence, the tweens it owns.
    void Release(std::uint32_t index);

    // The node the id names, or null once that use of the slot has been released.
    TweenNode* Find(TweenId id);
    TweenNode& At(std::uint32_t index) { return _blocks[index / kBlockSize][index % kBlockSize]; }
    std::uint32_t Size() const { return _size; }

private:
    static constexpr std::uint32_t kBlockSize = 256;

    std::vector<std::unique_ptr<TweenNode[]>> _blocks;
    std::uint32_t _size = 0;
    std::vector<std::uint32_t> _free;
};

}  // namespace engine::detail
