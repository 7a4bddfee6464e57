#pragma once

#include <functional>
#include <vector>

namespace platform::vendors {

// A pattern the haptics played, and when, by the clock the host gave.
struct HapticPulse {
    int pattern = 0;
    double seconds = 0.0;
};

// Stand-in for the platform's haptics component: it plays patterns by number (0 selection,
// 1 success, 2 warning, 3 failure, 4 light, 5 medium and 6 heavy impact, 7 none) and tells
// the device's Android API level. Here it records each pulse, as a hand on the phone would
// feel it. Pattern 7 and numbers it does not know play nothing: it never falls back to a
// plain vibration.
class Haptics {
public:
    static constexpr int kNone = 7;
    // The recorded pulses are the latest this many.
    static constexpr std::size_t kRecordedPulses = 4096;

    // The running engine's device: a new engine starts with a fresh one.
    static Haptics& Device();

    void PlayPattern(int pattern);
    int AndroidApiLevel() const { return _androidApiLevel; }

    const std::vector<HapticPulse>& Pulses() const { return _pulses; }
    void Clear() { _pulses.clear(); }
    // What the pulses are timed by: the host's own clock (a game's time); a steady clock
    // until one is given, or when given none.
    void SetClock(std::function<double()> clock) { _clock = std::move(clock); }
    // The device a test plays on.
    void SetAndroidApiLevel(int level) { _androidApiLevel = level; }

private:
    double Now() const;

    std::vector<HapticPulse> _pulses;
    std::function<double()> _clock;
    int _androidApiLevel = 33;
};

}  // namespace platform::vendors
