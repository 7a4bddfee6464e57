#pragma once

namespace engine {

// Game time as the frame loop advances it. Headless runs and tests step it by hand, so the
// same inputs give the same run.
class Time {
public:
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Seconds of game time since the engine started, as of the current frame.
    double TimeSinceStart() const { return _time; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    float TimeScale() const { return _timeScale; }
    long FrameCount() const { return _frameCount; }
    // True while the frame loop runs physics steps (DeltaTime is then the fixed step).
    bool InPhysicsStep() const { return _inPhysicsStep; }

    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds; }

private:
    friend class Engine;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    float _fixedDeltaTime = 0.02f;
    float _timeScale = 1.0f;
    long _frameCount = 0;
    bool _inPhysicsStep = false;
};

}  // namespace engine
