#include "platform/vendors/Haptics.h"

#include "platform/engine/Engine.h"

#include <chrono>

namespace platform::vendors {

Haptics& Haptics::Device() {
    return engine::Engine::CurrentService<Haptics>();
}

double Haptics::Now() const {
    if (_clock) return _clock();
    // Set by the first call made without a host clock, so times count from that call.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Haptics::PlayPattern(int pattern) {
    if (pattern < 0 || pattern >= kNone) return;
    if (_pulses.size() >= kRecordedPulses) _pulses.erase(_pulses.begin());
    _pulses.push_back({pattern, Now()});
}

}  // namespace platform::vendors
