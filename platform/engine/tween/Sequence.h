#pragma once

#include <functional>

#include "platform/engine/tween/Tween.h"

namespace engine {

// A time line of tweens and callbacks that plays as one tween. The sequence owns what is
// added to it: killing it kills them, and they are driven only by it. Build it in the
// frame it is created, before its first update; a tween must be added in the frame it
// was created, before it starts, and only to one sequence. Additions that break these
// rules are ignored.
//
// Each tween occupies its delay and all its loops on the time line. Entries starting at
// the same time play in the order they were added; a tween that starts where another
// ends reads the value the other left. A callback is called whenever the playhead passes
// it, on the way back of a yoyo loop too; a restart rewinds without calling anything.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;

    // Adds at the current end of the time line.
    Sequence& Append(const TweenRef& tween);
    // Adds at the start of the entry added last, to run alongside it.
    Sequence& Join(const TweenRef& tween);
    // Adds at `seconds` into the time line.
    Sequence& Insert(float seconds, const TweenRef& tween);
    // Lengthens the time line by a pause at its end.
    Sequence& AppendInterval(float seconds);
    // Moves everything on the time line later by `seconds`.
    Sequence& PrependInterval(float seconds);
    // Calls `callback` when the playhead reaches the current end of the time line.
    Sequence& AppendCallback(std::function<void()> callback);
    // Calls `callback` when the playhead reaches `seconds` into the time line.
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    friend class TweenRunner;
    using TweenOptions::TweenOptions;

    // The body while entries may still be added, else null.
    detail::SequenceBody* EditableBody() const;
    void Place(float seconds, const TweenRef& tween);
    void PlaceCallback(float seconds, std::function<void()> callback);
};

}  // namespace engine
