#include "platform/engine/tween/TweenRunner.h"

#include <cmath>

#include "platform/engine/tween/TweenPlayback.h"

namespace engine {

TweenRunner::~TweenRunner() {
    // Handles kept elsewhere, or captured by the callbacks destroyed with the pool, see
    // the runner gone from here on and leave it alone.
    _lifetime.End();
}

Sequence TweenRunner::CreateSequence(TweenOwner owner) {
    const TweenId id = _pool.Allocate(std::move(owner));
    _pool.At(id.index).body = detail::SequenceBody{};
    _starting.push_back(id);
    return Sequence(*this, id);
}

void TweenRunner::Update(float deltaSeconds) {
    _running.insert(_running.end(), _starting.begin(), _starting.end());
    _starting.clear();

    // One pass plays each tween and lets the ended ones leave in place, keeping the order
    // of the others. Callbacks only ever append to _starting, so indexing _running stays
    // valid. Ids are checked rather than trusted: a sequence releases the tweens it holds
    // with itself, also those that were listed here before they were added to it; a tween
    // a callback ends after its own turn leaves at the next Update.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _running.size(); ++i) {
        const TweenId id = _running[i];
        detail::TweenNode* node = _pool.Find(id);
        if (node == nullptr || node->parent != kNoNode)
            continue;  // released with, or now driven by, the sequence it was added to
        if (!node->killed && !node->completed && !node->paused)
            Advance(*node, id.index, node->time + deltaSeconds);
        if (node->parent != kNoNode) continue;  // added to a sequence by its own callback
        if (node->killed || node->completed || !node->OwnerAlive()) {
            _pool.Release(id.index);
            continue;
        }
        _running[kept++] = id;
    }
    _running.resize(kept);
}

void TweenRunner::KillAll(const void* ownerKey, bool complete) {
    // Whole sequences first, so that completing one still plays the tweens it holds.
    const std::uint32_t size = _pool.Size();
    for (const bool inSequence : {false, true}) {
        for (std::uint32_t index = 0; index < size; ++index) {
            const detail::TweenNode& node = _pool.At(index);
            if (!node.inUse || _pool.Extras(index).owner.key != ownerKey) continue;
            if ((node.parent != kNoNode) == inSequence) Kill(index, complete);
        }
    }
}

void TweenRunner::Advance(detail::TweenNode& node, std::uint32_t index, float time) {
    node.busy = true;
    detail::PlayTo(_pool, node, index, time, false);
    node.busy = false;
    if (node.completeRequested) {
        node.completeRequested = false;
        Complete(index);
    }
}

void TweenRunner::Complete(std::uint32_t index) {
    detail::TweenNode& node = _pool.At(index);
    if (node.parent != kNoNode || node.completed || !detail::MayTouch(_pool, node)) return;
    if (node.busy) {
        // Asked from one of its own callbacks: finished once the current step is done.
        node.completeRequested = true;
        return;
    }
    const float span = detail::LoopSpan(node);
    float end = TotalSeconds(span, node.loops);
    if (std::isinf(end)) {
        const int loop = Locate(node.time - node.delay, span, kEndlessLoops, node.loopType).loop;
        end = static_cast<float>(loop + 1) * span;
    }
    Advance(node, index, node.delay + end);
    if (node.completed || !detail::MayTouch(_pool, node)) return;
    // An endless tween never reaches an end by itself.
    node.completed = true;
    std::function<void()>& onComplete = _pool.Extras(index).onComplete;
    if (onComplete) detail::Invoke(onComplete);
}

void TweenRunner::Kill(std::uint32_t index, bool complete) {
    detail::TweenNode& node = _pool.At(index);
    if (complete && node.parent == kNoNode) {
        Complete(index);
        if (node.completeRequested) return;  // completes when its current step ends
    }
    node.killed = true;
}

}  // namespace engine
