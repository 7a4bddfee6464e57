/*
 * Turns the player's wishes into queued pointer events, dropping those that do not fit the
 * finger's state, so presses and lifts alternate.
 */
#include "app/Finger.h"

namespace app {

void Finger::Press(glm::vec2 at) {
    if (_down) return;
    _position = at;
    _input.QueuePointerDown(at);
    _down = true;
}

void Finger::MoveTo(glm::vec2 at) {
    if (!_down || at == _position) return;
    _position = at;
    _input.QueuePointerMove(at);
}

void Finger::Lift() {
    if (!_down) return;
    _input.QueuePointerUp(_position);
    _down = false;
}

void Finger::Tap(glm::vec2 at) {
    // If the finger is already down, no new press is queued, but the next Frame still lifts it.
    Press(at);
    _tapping = true;
}

bool Finger::Frame() {
    if (!_tapping) return false;
    _tapping = false;
    Lift();
    return true;
}

}  // namespace app
