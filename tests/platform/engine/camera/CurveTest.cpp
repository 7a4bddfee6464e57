/*
 * Pins down how a curve interpolates between keys, how tangents shape it and what it returns
 * outside its keys or with fewer than two of them.
 */
#include <gtest/gtest.h>

#include "platform/engine/Curve.h"

namespace engine {
namespace {

TEST(CurveTest, PassesThroughEveryKeyAndHoldsTheEndsBeyondThem) {
    // The keys are deliberately out of time order (2, 0, 3), so the curve has to order them
    // itself. The last two numbers of a key are its incoming and outgoing slopes.
    const Curve curve({{2.0f, 10.0f, 3.0f, 3.0f}, {0.0f, -1.0f, 0.0f, 5.0f}, {3.0f, 4.0f}});
    struct Case {
        float time;
        float value;
    };
    for (const Case c : {Case{-5.0f, -1.0f}, Case{0.0f, -1.0f}, Case{2.0f, 10.0f}, Case{3.0f, 4.0f},
                         Case{8.0f, 4.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
    }
}

TEST(CurveTest, FlatTangentsEaseInAndOutSymmetrically) {
    const Curve curve({{0.0f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // Smoothstep: 3t² - 2t³.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    // Mirror of the value at 0.25: 1 - 0.15625 = 0.84375.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.84375f);
}

TEST(CurveTest, TangentsAreSlopesPerUnitOfTime) {
    // Over a span of 4 with both tangents at the chord's slope the spline is the chord.
    const Curve curve({{1.0f, 2.0f, 0.0f, 0.5f}, {5.0f, 4.0f, 0.5f, 0.0f}});
    // The chord's slope is (4 - 2) / (5 - 1) = 0.5, so time 3 must give 2 + 0.5 * 2 = 3.
    for (float time : {1.5f, 2.0f, 3.0f, 4.5f})
        EXPECT_NEAR(curve.Evaluate(time), 2.0f + 0.5f * (time - 1.0f), 1e-5f) << "at " << time;
}

TEST(CurveTest, LinearIsAStraightLineBetweenItsPoints) {
    const Curve curve = Curve::Linear(1.0f, 40.0f, 3.0f, 80.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 60.0f);
    EXPECT_NEAR(curve.Evaluate(2340.0f / 1080.0f), 40.0f + 20.0f * (2340.0f / 1080.0f - 1.0f),
                1e-4f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 40.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 80.0f);
}

TEST(CurveTest, EmptyIsZeroAndOneKeyIsConstant) {
    EXPECT_FLOAT_EQ(Curve().Evaluate(3.0f), 0.0f);
    // The slopes of 2 must have no effect: a curve holds its end value and does not extrapolate
    // along the tangent.
    const Curve single({{1.0f, 7.0f, 2.0f, 2.0f}});
    for (float time : {-1.0f, 1.0f, 4.0f})
        EXPECT_FLOAT_EQ(single.Evaluate(time), 7.0f);
}

}  // namespace
}  // namespace engine
