/*
 * Checks the easing curves through Evaluate, which maps a progress t to an eased fraction. Fixed
 * points pin down the shape of single curves, while the tests over families tie each Out and InOut
 * curve to its partner by symmetry. A mistake shared by a whole family can keep that symmetry, so
 * the table of known values is needed beside it.
 */
#include "platform/engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace engine {
namespace {

// Kept by hand: a curve that is not listed here escapes the test of the end values. Linear has no
// In, Out and InOut forms, so it appears here but not in the families.
constexpr std::array kAllEases = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

// In, Out and InOut of each family.
struct Family {
    Ease in, out, inOut;
};
constexpr std::array kFamilies = {
    Family{Ease::InSine, Ease::OutSine, Ease::InOutSine},
    Family{Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    Family{Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    Family{Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    Family{Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    Family{Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    Family{Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    Family{Ease::InBack, Ease::OutBack, Ease::InOutBack},
    Family{Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    Family{Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

// The comparison is exact because a finished tween has to land on its end value. An exponential
// curve needs care here, as 2^(10t - 10) is about 0.001 at t = 0, not 0. Progress outside 0 to 1
// is held at the nearer end.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

// For most families InOut at 0.25 is half of In at 0.5, as with Cubic, 0.125 / 2 = 0.0625. Back
// and Elastic use other constants in their InOut form, so their values do not follow that rule.
// OutBounce is already 1 at t = 1 / 2.75, where the first arc touches the top.
struct KnownPoint {
    Ease ease;
    float t;
    float expected;
};

// Values of the standard curves, worked out by hand from their definitions.
const KnownPoint kKnownPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
    {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.25f, (1.0f - std::sqrt(0.75f)) / 2.0f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.25f, 0.47265625f},
    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(EaseTest, CurvesPassThroughTheirKnownValues) {
    for (const KnownPoint& point : kKnownPoints) {
        SCOPED_TRACE(testing::Message()
                     << "ease " << static_cast<int>(point.ease) << " at " << point.t);
        EXPECT_NEAR(Evaluate(point.ease, point.t), point.expected, 1e-5f);
    }
}

TEST(EaseTest, OutIsInTurnedRoundAndInOutIsSymmetric) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(static_cast<int>(family.in));
        // A step of 1/64 is exact in binary, so t gathers no error and the loop really reaches 1.
        for (float t = 0.0f; t <= 1.0f; t += 1.0f / 64.0f) {
            // For Quad at t = 0.25 both sides are 1 - 0.75 * 0.75 = 0.4375.
            EXPECT_NEAR(Evaluate(family.out, t), 1.0f - Evaluate(family.in, 1.0f - t), 1e-5f);
            EXPECT_NEAR(Evaluate(family.inOut, 1.0f - t), 1.0f - Evaluate(family.inOut, t), 1e-5f);
        }
        EXPECT_NEAR(Evaluate(family.inOut, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(EaseTest, InOutHalvesMeetWithoutAJump) {
    // The closest floats on either side of the middle; Circ stands vertical there, so
    // "close" is all that can be asked.
    const float below = std::nextafter(0.5f, 0.0f);
    const float above = std::nextafter(0.5f, 1.0f);
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(static_cast<int>(family.in));
        // On a circle the two closest floats are already about 0.0004 apart in value, so a bound
        // much tighter than 0.001 would fail a correct curve.
        EXPECT_NEAR(Evaluate(family.inOut, below), Evaluate(family.inOut, above), 1e-3f);
    }
}

}  // namespace
}  // namespace engine
