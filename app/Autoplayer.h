#pragma once

#include <string_view>

#include "platform/engine/Engine.h"

namespace app {

// The built-in player of `--autoplay`: it taps the start panel when it shows, "next" on the
// win panel, and plays the phases it knows, all through simulated pointer input, as a
// player's finger would.
class Autoplayer {
public:
    explicit Autoplayer(engine::Engine& engine);
    ~Autoplayer();
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

private:
    void Frame(float deltaSeconds);
    bool TapButton(std::string_view name);

    engine::Engine& _engine;
    int _hook = 0;
    // A tap in progress: the finger is down and lifts at the next frame.
    bool _fingerDown = false;
    glm::vec2 _fingerAt{0.0f};
    // A player looks before tapping: a button must have been shown this long.
    float _sinceSeen = 0.0f;
    std::string_view _seen;
};

}  // namespace app
