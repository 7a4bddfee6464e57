#pragma once

#include <chrono>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

// Frames drawn in the last wall-clock second and the slowest of them, rewritten once a
// second: "60 fps, slowest 18 ms".
class FrameRateText : public engine::Component {
public:
    void Start() override;
    void Update() override;

    engine::Text* _text = nullptr;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _secondBegan;
    Clock::time_point _lastFrame;
    int _frames = 0;
    Clock::duration _slowest{};
};
