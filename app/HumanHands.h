#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <random>

namespace app {

// What sets a person's finger apart from the built-in player's exact one: it lands a little
// off where it aims (a normal spread), slides no faster than a hand does, lifts between
// strokes, and reaches only for what it can see. The figures are for a 540 x 1170 screen
// and scale with its height.
class HumanHands {
public:
    static constexpr float kReferenceHeight = 1170.0f;
    static constexpr float kAimSigmaPixels = 24.0f;
    // Screen heights per second.
    static constexpr float kTopSlideSpeed = 1.2f;
    static constexpr float kLongestStrokeSeconds = 1.5f;
    // Before each new action.
    static constexpr float kWaitSeconds = 0.4f;
    // A place this near an edge (a share of the screen) is not seen well enough to press.
    static constexpr float kSeenMargin = 0.03f;

    explicit HumanHands(uint64_t seed) : _random(seed) {}

    // Where the finger lands, aiming at `at` on a screen `screenHeight` pixels tall.
    glm::vec2 Aim(glm::vec2 at, float screenHeight);
    // The farthest a slide goes in `deltaSeconds`.
    static float LongestSlide(float screenHeight, float deltaSeconds) {
        return kTopSlideSpeed * screenHeight * deltaSeconds;
    }
    // `slide`, shortened to what a hand covers in `deltaSeconds`.
    static glm::vec2 Paced(glm::vec2 slide, float screenHeight, float deltaSeconds);

private:
    std::mt19937_64 _random;
    std::normal_distribution<float> _spread{0.0f, 1.0f};
};

}  // namespace app
