/*
 * Checks a prop's bob and another's spin against formulas worked out from the component's own
 * phase or from elapsed time. Every case builds a fresh engine, so no pose or random state carries
 * over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "construction/foundation/Floating.h"
#include "construction/foundation/Rotator.h"
#include "platform/engine/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(FloatingTest, BobsByItsPhaseScaledByTheClampedIntensity) {
    for (const float intensity : {0.0f, 0.5f, 1.0f, 3.0f}) {
        SCOPED_TRACE(intensity);
        engine::Engine engine;
        Floating& floating = engine.CreateObject("prop").AddComponent<Floating>();
        floating.intensity = intensity;
        engine.Step(kFrame);
        const float t = floating.t;
        // Intensity is capped at 1, so 3.0 must give the 1.0 formula.
        const float i = std::min(intensity, 1.0f);
        constexpr float pi = std::numbers::pi_v<float>;
        const engine::Transform& pose = floating.GetTransform();
        EXPECT_NEAR(pose.LocalPosition().y, i * 0.02f * std::sin(t + pi / 3.0f), 1e-5f);
        const glm::quat expected = engine::QuatFromEuler(
            i * glm::vec3(1.5f * std::sin(t + pi / 2.0f), 0.0f, 1.5f * std::sin(t)));
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(pose.LocalRotation(), expected)), 1.0f, 1e-5f);
    }
}

TEST(FloatingTest, StartsAtASeededRandomPhase) {
    float phases[2];
    for (float& phase : phases) {
        engine::Engine engine(engine::EngineSettings{.randomSeed = 7});
        Floating& floating = engine.CreateObject("prop").AddComponent<Floating>();
        // A zero-length step starts the prop without advancing t, so the random phase itself can
        // be read.
        engine.Step(0.0f);
        phase = floating.t;
        engine.Step(0.5f);
        EXPECT_NEAR(floating.t, phase + 1.5f, 1e-5f);  // 3 radians a second
    }
    EXPECT_EQ(phases[0], phases[1]);
    EXPECT_GE(phases[0], 0.0f);
    EXPECT_LE(phases[0], 6.28f);
}

TEST(RotatorTest, SpinsSteadilyPastAQuarterTurnAboutAnyAxis) {
    for (const glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
        engine::Engine engine;
        Rotator& rotator = engine.CreateObject("fan").AddComponent<Rotator>();
        // 60 degrees a second over 150 frames makes 150 degrees. The middle Euler angle folds back
        // at 90, so a spin that re-read its own Euler angles would fail on one axis; hence all
        // three are tried.
        rotator.velocity = axis * 60.0f;
        for (int i = 0; i < 150; ++i)
            engine.Step(kFrame);  // 150 degrees
        const glm::quat expected = glm::angleAxis(glm::radians(150.0f), axis);
        EXPECT_NEAR(std::abs(glm::dot(rotator.GetTransform().LocalRotation(), expected)), 1.0f,
                    1e-4f);
    }
}

}  // namespace
