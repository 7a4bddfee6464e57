#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Input.h"

namespace app {

// The built-in player's finger on the screen: it presses, holds, slides and lifts through
// the engine's queued input, at most one change a frame, so every press and release is
// seen by the game as a player's would be.
class Finger {
public:
    explicit Finger(engine::Input& input) : _input(input) {}

    bool Down() const { return _down; }
    glm::vec2 Position() const { return _position; }

    // A press while the finger is down does nothing: lift it first, in an earlier frame.
    void Press(glm::vec2 at);
    void MoveTo(glm::vec2 at);
    void Lift();
    // A press now and a lift at the next call of Frame.
    void Tap(glm::vec2 at);
    // Called once a frame before the player decides; ends a tap. True while a tap is in
    // progress, when the player should wait for the next frame.
    bool Frame();

private:
    engine::Input& _input;
    bool _down = false;
    bool _tapping = false;
    glm::vec2 _position{0.0f};
};

}  // namespace app
