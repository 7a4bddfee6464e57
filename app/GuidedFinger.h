#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "app/Finger.h"
#include "app/HumanHands.h"
#include "core/phases/FingerGuide.h"
#include "platform/engine/Engine.h"

namespace app {

// A finger that does what a phase's guide asks, frame by frame, through the engine's queued
// pointer input: taps, presses and slides to places in the world or on the screen, drags by
// a number of pixels, lifts. It takes a moment between one press or lift and the next, and
// reaches for a place in the world only once the view has settled.
//
// With a person's hands (HumanHands) it lands off its aim by a spread it keeps for the
// press, slides no faster than a hand, lifts after each stroke's longest time, and presses
// only what is on the screen: for a place beyond an edge it drags towards it.
class GuidedFinger {
public:
    explicit GuidedFinger(engine::Engine& engine, std::optional<HumanHands> human = std::nullopt)
        : _engine(engine), _finger(engine.GetInput()), _human(std::move(human)) {}

    Finger& GetFinger() { return _finger; }
    // Where the finger presses to hit `at` on the screen: there, or with the hands' spread.
    glm::vec2 AimAt(glm::vec2 at);

    // One frame: ends a tap begun in the last one, else follows the guide's answer (lifting
    // the finger when there is no guide).
    void Play(IFingerGuide* guide, float deltaSeconds);
    // The guide's last answer, which the finger works towards: a wait when there was none.
    const FingerTarget& LastTarget() const { return _lastTarget; }

private:
    void Follow(const FingerTarget& target, float deltaSeconds);
    void Press(glm::vec2 aimedAt);
    void Slide(glm::vec2 pixels, float deltaSeconds);
    // Drags towards a place beyond the screen's edge, as a person brings it into view.
    void ReachToward(glm::vec2 at, float deltaSeconds);
    // Where the target lies on the screen; none while that cannot be told (behind the view,
    // or the view still moving to the phase's camera).
    std::optional<glm::vec2> Project(const FingerTarget& target) const;
    // Whether a place on the screen can be pressed: anywhere for the built-in player, inside
    // the edges' margin for a person.
    bool Pressable(glm::vec2 at) const;
    // A person's stroke has lasted its longest: the finger lifts.
    bool StrokeEnded(float deltaSeconds);
    void LiftBetweenStrokes();
    glm::vec2 ScreenSize() const;
    bool Ready(float deltaSeconds);

    engine::Engine& _engine;
    Finger _finger;
    std::optional<HumanHands> _human;
    float _pause = 0.0f;
    // The hands' spread of the press now down, kept while it holds and slides.
    glm::vec2 _aimOffset{0.0f};
    float _strokeSeconds = 0.0f;
    FingerTarget _lastTarget;
};

}  // namespace app
