#pragma once

#include <chrono>

#include "platform/engine/Component.h"

// When the current build started, and whether it has taken longer than the game
// configuration's MAXTimeBuildinglevel (in seconds).
class TimerBuilding : public engine::Component {
public:
    using Clock = std::chrono::system_clock;

    void Init(Clock::time_point timeInitBuild) { _timeInitBuild = timeInitBuild; }
    bool IsOverTime(Clock::time_point dateTimeNow) const;

    Clock::time_point _timeInitBuild{};
};
