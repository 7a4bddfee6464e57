#pragma once

#include "platform/engine/tween/TweenNode.h"
#include "platform/engine/tween/TweenPool.h"

namespace engine::detail {

// Moves the node's playhead to `time` seconds after it began (its delay included), in
// either direction, writing values and, unless `silent`, calling its callbacks and those
// of the entries it passes. Returns whether the node stands at its end.
bool PlayTo(TweenPool& pool, TweenNode& node, float time, bool silent);

// Whether the node may still touch its target: neither it nor a sequence holding it was
// killed or lost its owner. An owner found gone kills its node.
bool MayTouch(TweenPool& pool, TweenNode& node);

// Length of one loop: the duration of a value tween, the time line of a sequence.
float LoopSpan(const TweenNode& node);

// Calls a node's callback in a way that lets the callback replace itself.
void Invoke(std::function<void()>& callback);

}  // namespace engine::detail
