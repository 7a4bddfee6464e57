#pragma once

#include <cstdint>

namespace KorvexSdk::Core {

// The wall clock the SDK stamps its records with: Unix epoch milliseconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowUnixMs() const = 0;
};

class SystemClock final : public Clock {
public:
    int64_t NowUnixMs() const override;
};

// A clock that only moves when told to; tests and headless runs step it by hand.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(int64_t startUnixMs) : _nowUnixMs(startUnixMs) {}
    int64_t NowUnixMs() const override { return _nowUnixMs; }
    void Set(int64_t unixMs) { _nowUnixMs = unixMs; }
    void Advance(int64_t ms) { _nowUnixMs += ms; }

private:
    int64_t _nowUnixMs;
};

}  // namespace KorvexSdk::Core
