#include "platform/engine/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

bool Input::KeyPressed(KeyCode key) const {
    return std::find(_keysPressed.begin(), _keysPressed.end(), key) != _keysPressed.end();
}

bool Input::KeyReleased(KeyCode key) const {
    return std::find(_keysReleased.begin(), _keysReleased.end(), key) != _keysReleased.end();
}

void Input::QueuePointerDown(glm::vec2 position) {
    _queue.push_back({Event::Kind::PointerDown, position, 0});
}

void Input::QueuePointerMove(glm::vec2 position) {
    _queue.push_back({Event::Kind::PointerMove, position, 0});
}

void Input::QueuePointerUp(glm::vec2 position) {
    _queue.push_back({Event::Kind::PointerUp, position, 0});
}

void Input::QueueKeyDown(KeyCode key) {
    _queue.push_back({Event::Kind::KeyDown, {}, key});
}

void Input::QueueKeyUp(KeyCode key) {
    _queue.push_back({Event::Kind::KeyUp, {}, key});
}

void Input::CoverGame(bool covered) {
    _covers += covered ? 1 : -1;
    if (!covered || _taken) return;
    _taken = true;
    _letGoNext = _held;
}

void Input::BeginFrame() {
    _letGo = std::exchange(_letGoNext, false);
    // A touch kept from the game goes back to it only once it has been lifted.
    if (_taken && _covers == 0 && !_held) _taken = false;
    const glm::vec2 previous = _position;
    _pressed = false;
    _released = false;
    _keysPressed.clear();
    _keysReleased.clear();
    for (const Event& event : _queue) {
        switch (event.kind) {
            case Event::Kind::PointerDown:
                _position = event.position;
                _held = true;
                _pressed = true;
                break;
            case Event::Kind::PointerMove:
                _position = event.position;
                break;
            case Event::Kind::PointerUp:
                _position = event.position;
                _held = false;
                _released = true;
                break;
            case Event::Kind::KeyDown:
                if (_keysHeld.insert(event.key).second) _keysPressed.push_back(event.key);
                break;
            case Event::Kind::KeyUp:
                if (_keysHeld.erase(event.key) > 0) _keysReleased.push_back(event.key);
                break;
        }
    }
    _queue.clear();
    _delta = _position - previous;
}

}  // namespace engine
