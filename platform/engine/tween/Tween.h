#pragma once

#include <functional>

#include "platform/engine/lifetime/Handle.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/Loops.h"
#include "platform/engine/tween/TweenNode.h"

namespace engine {

class TweenRunner;

// A handle to a tween or a sequence. Handles are cheap to copy and safe to keep: once
// the tween has ended, was killed, or its runner is gone, every call is ignored and
// IsActive() is false.
class TweenRef {
public:
    TweenRef() = default;

    // Stops the tween where it is, without completion callback; with `complete`, jumps to
    // the end first (as Complete()). Inside a sequence a tween can only be stopped; its
    // sequence goes on without it.
    void Kill(bool complete = false);
    // Jumps to the end: the end value is set, the entries of a sequence left to play are
    // played in order, and the completion callback is called. An endless tween ends at the
    // end of its current loop. Ignored inside a sequence.
    void Complete();
    // Stops and resumes the clock of a tween that is not inside a sequence.
    void Pause();
    void Play();

    // Not ended, killed or left by its owner: running, paused or waiting for its delay
    // (inside a sequence: for as long as the sequence is active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

protected:
    TweenRef(TweenRunner& runner, TweenId id);

    // The node, while it is in the pool and the runner exists.
    detail::TweenNode* Node() const;
    TweenRunner* Runner() const;
    // The outermost sequence holding the tween, or the tween itself, while it is active.
    const detail::TweenNode* ActiveRoot() const;
    TweenId Id() const { return _id; }

    void StoreDelay(float seconds) const;
    void StoreLoops(int count, LoopType type) const;
    void StoreOnComplete(std::function<void()> callback) const;
    void StoreOnUpdate(std::function<void()> callback) const;

private:
    friend class Sequence;

    TweenRunner* _runner = nullptr;
    LifeWatch _runnerWatch;
    TweenId _id;
};

// The options tweens and sequences share; each returns the handle for chaining. Timing
// options belong before the tween starts and before it is added to a sequence.
template <class Self>
class TweenOptions : public TweenRef {
public:
    // Seconds to wait before starting (the start value is read when the wait is over).
    Self& SetDelay(float seconds) {
        StoreDelay(seconds);
        return Chain();
    }
    // How many times to play (kEndlessLoops for ever; counts below 1 play once), and how
    // each loop after the first begins.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        StoreLoops(count, type);
        return Chain();
    }
    // Called once the end is reached (not when killed, nor when the owner is gone).
    Self& OnComplete(std::function<void()> callback) {
        StoreOnComplete(std::move(callback));
        return Chain();
    }
    // Called after every step that moved the value.
    Self& OnUpdate(std::function<void()> callback) {
        StoreOnUpdate(std::move(callback));
        return Chain();
    }

protected:
    using TweenRef::TweenRef;

private:
    Self& Chain() { return static_cast<Self&>(*this); }
};

// A value tween.
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);

private:
    friend class TweenRunner;
    using TweenOptions::TweenOptions;
};

}  // namespace engine
