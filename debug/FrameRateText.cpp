#include "debug/FrameRateText.h"

#include <string>

#include "platform/engine/ui/Text.h"

void FrameRateText::Start() {
    _secondBegan = _lastFrame = Clock::now();
    if (_text != nullptr) _text->SetText("-- fps");
}

void FrameRateText::Update() {
    const Clock::time_point now = Clock::now();
    ++_frames;
    if (now - _lastFrame > _slowest) _slowest = now - _lastFrame;
    _lastFrame = now;
    if (now - _secondBegan < std::chrono::seconds(1)) return;
    if (_text != nullptr) {
        const auto slowestMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(_slowest).count();
        _text->SetText(std::to_string(_frames) + " fps, slowest " + std::to_string(slowestMs) +
                       " ms");
    }
    _secondBegan = now;
    _frames = 0;
    _slowest = {};
}
