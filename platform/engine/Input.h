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
//
// A screen in front of the game (a full-screen ad) takes every touch while it shows: the
// game then sees none, a touch it held is let go (one release, in the next frame), and a
// touch begun in front stays the screen's until it is lifted. The interface, which routes
// touches to what is in front, reads them whole (the Screen* queries).
class Input {
public:
    bool PointerHeld() const { return _held && !_taken; }
    bool PointerPressed() const { return _pressed && !_taken; }
    bool PointerReleased() const { return _taken ? _letGo : _released; }
    glm::vec2 PointerPosition() const { return _position; }
    glm::vec2 PointerDelta() const { return _taken ? glm::vec2(0.0f) : _delta; }

    bool ScreenPointerHeld() const { return _held; }
    bool ScreenPointerPressed() const { return _pressed; }
    bool ScreenPointerReleased() const { return _released; }

    // Called as a screen in front of the game opens (true) and closes (false); screens may
    // stand over one another.
    void CoverGame(bool covered);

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
    int _covers = 0;
    // The touch belongs to a screen in front; the game's held touch was let go by it.
    bool _taken = false;
    bool _letGo = false;
    bool _letGoNext = false;
    std::unordered_set<KeyCode> _keysHeld;
    std::vector<KeyCode> _keysPressed;
    std::vector<KeyCode> _keysReleased;
};

}  // namespace engine
