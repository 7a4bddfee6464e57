#pragma once

#include <glm/vec2.hpp>

namespace platform::vendors {

// Stand-in for the on-screen joystick control: a direction with each axis from -1 to 1,
// shown or hidden. The window (or a test, or the autoplayer) moves its stick.
class OnScreenJoystick {
public:
    glm::vec2 Direction() const { return _direction; }
    // As if the finger were lifted: the stick springs back to the centre.
    void Reset() { _direction = glm::vec2(0.0f); }
    void Show() { _visible = true; }
    void Hide() { _visible = false; }
    bool IsVisible() const { return _visible; }

    // Where the finger holds the stick; clamped to the unit square.
    void SetDirection(glm::vec2 direction);

private:
    glm::vec2 _direction{0.0f};
    bool _visible = false;
};

}  // namespace platform::vendors
