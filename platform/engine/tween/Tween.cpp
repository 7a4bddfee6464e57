#include "platform/engine/tween/Tween.h"

#include <algorithm>

#include "platform/engine/tween/TweenPlayback.h"
#include "platform/engine/tween/TweenRunner.h"

namespace engine {

TweenRef::TweenRef(TweenRunner& runner, TweenId id)
    : _runner(&runner), _runnerWatch(runner._lifetime.Watch()), _id(id) {}

TweenRunner* TweenRef::Runner() const {
    return _runnerWatch.Alive() ? _runner : nullptr;
}

detail::TweenNode* TweenRef::Node() const {
    TweenRunner* runner = Runner();
    return runner != nullptr ? runner->_pool.Find(_id) : nullptr;
}

void TweenRef::Kill(bool complete) {
    if (Node() != nullptr) Runner()->Kill(_id.index, complete);
}

void TweenRef::Complete() {
    if (Node() != nullptr) Runner()->Complete(_id.index);
}

void TweenRef::Pause() {
    detail::TweenNode* node = Node();
    // Playback of a sequence doesn't read the flag of its children, so setting it there would stop
    // nothing.
    if (node != nullptr && node->parent == kNoNode) node->paused = true;
}

void TweenRef::Play() {
    if (detail::TweenNode* node = Node()) node->paused = false;
}

bool TweenRef::IsActive() const {
    return ActiveRoot() != nullptr;
}

bool TweenRef::IsPlaying() const {
    const detail::TweenNode* root = ActiveRoot();
    return root != nullptr && !root->paused;
}

const detail::TweenNode* TweenRef::ActiveRoot() const {
    TweenRunner* runner = Runner();
    if (runner == nullptr) return nullptr;
    detail::TweenNode* node = runner->_pool.Find(_id);
    // MayTouch checks the node and the sequences above it, and marks one whose owner is gone as
    // killed, so even this query can change state.
    if (node == nullptr || !detail::MayTouch(runner->_pool, *node)) return nullptr;
    // Inside a sequence a tween completes every loop; it is active while its sequence is.
    while (node->parent != kNoNode)
        node = &runner->_pool.At(node->parent);
    return node->completed ? nullptr : node;
}

void TweenRef::StoreDelay(float seconds) const {
    if (detail::TweenNode* node = Node()) node->delay = std::max(seconds, 0.0f);
}

void TweenRef::StoreLoops(int count, LoopType type) const {
    if (detail::TweenNode* node = Node()) {
        // Negative counts all become the endless value, so -3 is stored as -1, while 0 becomes 1.
        node->loops = count < 0 ? kEndlessLoops : std::max(count, 1);
        node->loopType = type;
    }
}

void TweenRef::StoreOnComplete(std::function<void()> callback) const {
    if (Node() != nullptr) Runner()->_pool.Extras(_id.index).onComplete = std::move(callback);
}

void TweenRef::StoreOnUpdate(std::function<void()> callback) const {
    if (detail::TweenNode* node = Node()) {
        node->mayUpdate = true;
        Runner()->_pool.Extras(_id.index).onUpdate = std::move(callback);
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (detail::TweenNode* node = Node()) node->ease = ease;
    return *this;
}

}  // namespace engine
