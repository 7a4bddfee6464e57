/*
 * Compares elapsed seconds with the configured limit; reaching it exactly is not over time, nor is
 * having no configuration.
 */
#include "construction/house/TimerBuilding.h"

#include "core/session/GameConfig.h"

bool TimerBuilding::IsOverTime(Clock::time_point dateTimeNow) const {
    const GameConfig* config = GameConfig::Instance();
    if (config == nullptr) return false;
    const std::chrono::duration<float> elapsed = dateTimeNow - _timeInitBuild;
    return elapsed.count() > config->MAXTimeBuildinglevel();
}
