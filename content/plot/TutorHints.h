#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "content/plot/PlotBuilder.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace content {

// Where the hand of a hint (on this object) first comes down: the spot a press, hold or tap
// is shown on, or the first point of a drag, in the hint's own space. It is where the
// player's finger must go, so it is checked against the tool.
class HintStart : public engine::Component {
public:
    glm::vec3 WorldPoint() const;

    glm::vec3 _local{0.0f};
};

// The tutorial's hands, each the picture (first child) of a hint on its own object placed
// at `at` under `parent`.
//
// Press and hold: a hand comes down on the spot, stays pressed while an orange ring grows
// round its fingertip, and only then lifts: a tap is not enough.
engine::GameObject& PressAndHoldHint(engine::GameObject& parent, const char* name,
                                     const glm::vec3& at);
// Stir: a hand pressed down goes round and round a ring of `radius` about the spot, the
// way the finger must go.
engine::GameObject& CirclingHint(engine::GameObject& parent, const char* name, const glm::vec3& at,
                                 float radius);

// Drag: a hand presses at the path's first point, slides through the others, lifts and
// starts again; arrowheads along the path show the way. The points are relative to `at`, in
// the street's axes.
engine::GameObject& DragHint(engine::GameObject& parent, const char* name, const glm::vec3& at,
                             const std::vector<glm::vec3>& path);
// Tap: a hand taps the spot twice, a ring popping under its fingertip, then rests.
engine::GameObject& TapHint(engine::GameObject& parent, const char* name, const glm::vec3& at);

// A hint of type Tutor with one of the pictures above.
template <class Tutor>
Tutor& AddHint(engine::GameObject& hint, bool disableOnTouch, bool activateOnStart, bool showOnce) {
    auto& tutor = hint.AddComponent<Tutor>();
    tutor._disableOnTouch = disableOnTouch;
    tutor._activateOnStart = activateOnStart;
    tutor._showOnce = showOnce;
    return tutor;
}

}  // namespace content
