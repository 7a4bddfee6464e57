#pragma once

#include <span>

namespace engine {

// Where the mixed sound goes: a device, a file, a test's recorder. It is handed every block
// the mixer makes, mono samples in [-1, 1] at the mixer's rate, on the engine's thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Write(std::span<const float> samples) = 0;
};

}  // namespace engine
