#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace engine::test {

// A frame length that floats hold exactly, so that times add up without rounding.
inline constexpr float kQuarter = 0.25f;

class EngineFixture : public ::testing::Test {
protected:
    void Frames(int count, float seconds = kQuarter) {
        for (int i = 0; i < count; ++i)
            engine.Step(seconds);
    }

    Engine engine;
};

}  // namespace engine::test
