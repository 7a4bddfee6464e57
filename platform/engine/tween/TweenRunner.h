#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/lifetime/Handle.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/tween/TweenOwner.h"
#include "platform/engine/tween/TweenPool.h"
#include "platform/engine/tween/TweenValue.h"

namespace engine {

// Owns and plays every tween and sequence. Update runs once per frame; a tween created
// before it in the frame plays the frame's time in it, one created during it (by a
// callback) starts at the next Update. Tweens animate through getter and setter callables
// and never touch their target after their owner is gone.
//
//     runner.To(self, [&] { return _scale; }, [&](glm::vec3 v) { _scale = v; },
//               glm::vec3(1.2f), 0.5f)
//         .SetEase(Ease::InOutSine)
//         .SetLoops(kEndlessLoops, LoopType::Yoyo);
//
// Callbacks may create, complete and kill tweens, this one included. Handles must not be
// used from other threads.
class TweenRunner {
public:
    TweenRunner() = default;
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Animates from the value `get` returns when the tween starts to `end`.
    template <TweenValue T>
    Tween To(TweenOwner owner, std::type_identity_t<TweenGetter<T>> get,
             std::type_identity_t<TweenSetter<T>> set, const T& end, float duration) {
        return Create<T>(std::move(owner), std::move(get), std::move(set), end, false, duration);
    }
    // Animates from `start` to the value `get` returns when the tween starts, which is
    // also when the target jumps to `start`.
    template <TweenValue T>
    Tween From(TweenOwner owner, std::type_identity_t<TweenGetter<T>> get,
               std::type_identity_t<TweenSetter<T>> set, const T& start, float duration) {
        return Create<T>(std::move(owner), std::move(get), std::move(set), start, true, duration);
    }
    // An empty sequence to fill with Append, Join, Insert and the like.
    Sequence CreateSequence(TweenOwner owner);

    // Advances every tween by `deltaSeconds`.
    void Update(float deltaSeconds);

    // Kills every tween and sequence whose owner has this key (completing those not inside
    // a sequence first, with `complete`).
    void KillAll(const void* ownerKey, bool complete = false);

private:
    friend class TweenRef;
    friend class Sequence;

    template <TweenValue T>
    Tween Create(TweenOwner owner, TweenGetter<T> get, TweenSetter<T> set, const T& value,
                 bool from, float duration) {
        const TweenId id = _pool.Allocate(std::move(owner));
        detail::TweenNode& node = _pool.At(id.index);
        node.body = detail::ValueTrack<T>{.set = std::move(set)};
        node.from = from;
        node.duration = std::max(duration, 0.0f);
        _pool.Extras(id.index).origin =
            detail::ValueOrigin<T>{.get = std::move(get), .given = value};
        _starting.push_back(id);
        return Tween(*this, id);
    }

    // Plays `node`, the pool's node `index`, a tween not inside a sequence, up to `time`,
    // then carries out a Complete() that arrived meanwhile.
    void Advance(detail::TweenNode& node, std::uint32_t index, float time);
    void Complete(std::uint32_t index);
    void Kill(std::uint32_t index, bool complete);

    detail::TweenPool _pool;
    std::vector<TweenId> _running;   // tweens not inside a sequence
    std::vector<TweenId> _starting;  // created since the last Update began
    Lifetime _lifetime;              // what handles watch; see the destructor
};

}  // namespace engine
