#pragma once

#include <glm/vec2.hpp>

#include "app/Finger.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Engine.h"

namespace app {

// A finger that does what a phase's guide asks, frame by frame, through the engine's queued
// pointer input: taps, presses and slides to places in the world or on the screen, drags by
// a number of pixels, lifts. It takes a moment between one press or lift and the next, and
// reaches for a place in the world only once the view has settled.
class GuidedFinger {
public:
    explicit GuidedFinger(engine::Engine& engine) : _engine(engine), _finger(engine.GetInput()) {}

    Finger& GetFinger() { return _finger; }

    // One frame: ends a tap begun in the last one, else follows the guide's answer (lifting
    // the finger when there is no guide).
    void Play(IFingerGuide* guide, float deltaSeconds);

private:
    void Follow(const FingerTarget& target, float deltaSeconds);
    void Slide(glm::vec2 pixels);
    // Where the target lies on the screen; false while it cannot be seen (behind the view,
    // or the view still moving to the phase's camera).
    bool OnScreen(const FingerTarget& target, glm::vec2& at) const;
    glm::vec2 ScreenMiddle() const;
    bool Ready(float deltaSeconds);

    engine::Engine& _engine;
    Finger _finger;
    float _pause = 0.0f;
};

}  // namespace app
