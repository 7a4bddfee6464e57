#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <unordered_set>
#include <vector>

namespace engine {

using KeyCode = int32_t;

// The pointer (one finger, or the mouse) and the keyboard as the frame loop sees them.
// Events are queued by the window, by tests or by the autoplayer, and take effect at the
// start of the next frame, so every component of a frame sees the same input.
// Screen positions are in pixels, origin at the bottom left.
class Input {
public:
    bool PointerHeld() const { return _held; }
    bool PointerPressed() const { return _pressed; }
    bool PointerReleased() const { return _released; }
    glm::vec2 PointerPosition() const { return _position; }
    glm::vec2 PointerDelta() const { return _delta; }

    bool KeyHeld(KeyCode key) const { return _keysHeld.contains(key); }
    bool KeyPressed(KeyCode key) const;
    bool KeyReleased(KeyCode key) const;

    void QueuePointerDown(glm::vec2 position);
    void QueuePointerMove(glm::vec2 position);
    void QueuePointerUp(glm::vec2 position);
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);

    // Applies the queued events; called by the frame loop before anything else of a frame.
    void BeginFrame();

private:
    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp } kind;
        glm::vec2 position{0.0f};
        KeyCode key = 0;
    };

    std::vector<Event> _queue;
    bool _held = false;
    bool _pressed = false;
    bool _released = false;
    glm::vec2 _position{0.0f};
    glm::vec2 _delta{0.0f};
    std::unordered_set<KeyCode> _keysHeld;
    std::vector<KeyCode> _keysPressed;
    std::vector<KeyCode> _keysReleased;
};

}  // namespace engine
