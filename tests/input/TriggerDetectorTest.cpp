/*
 * Checks grids of sphere triggers that measure how much of a surface a tool has touched. A
 * detector fills its box with copies of a template piece, and a piece touched by the brush raises
 * the detector's completed share once. A composite averages the shares of the detectors below it
 * and emits ROOF_PAINT_COMPLETE when the mean reaches its bar; the fixture collects those events
 * in heardFrom. Tests call Init on a lone detector, while detectors under a composite get their
 * pieces in the first frame, so they must be in place before it runs.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/events/EventManager.h"
#include "input/TriggerDetector.h"
#include "input/TriggerDetectorComposite.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::EventManager;

constexpr float kStep = 0.02f;  // one physics step per frame

class TriggerDetectorTest : public testing_support::GameFixture {
protected:
    TriggerDetectorTest() {
        auto& brushObject = engine->CreateObject("brush");
        brushObject.AddComponent<engine::Rigidbody>();
        brushObject.AddComponent<engine::SphereCollider>().SetRadius(0.05f);
        brush = &brushObject.GetTransform();
        // Parks the brush far from the origin, so that it touches no piece while a test is still
        // building its grids.
        MoveBrushTo({100.0f, 0.0f, 100.0f});
        EventManager::StartListening("ROOF_PAINT_COMPLETE",
                                     MyUtilites::Listen(this, &TriggerDetectorTest::Heard));
    }

    // A detector with a box of the given x-z size and a piece template of radius `radius`.
    TriggerDetector& MakeDetector(glm::vec2 size, float radius, engine::Transform* parent = nullptr,
                                  glm::vec3 at = glm::vec3(0.0f)) {
        // The detector is added last, when the box and the child holding the piece template are
        // already there for it to work from. The y of the given size becomes the box's depth along
        // z.
        auto& object = engine->CreateObject("detector", parent);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize({size.x, 0.1f, size.y});
        auto& pattern = engine->CreateObject("piece", &object.GetTransform());
        auto& sphere = pattern.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(true);
        pattern.AddComponent<TriggerDetectorPiece>();
        return object.AddComponent<TriggerDetector>();
    }

    // Runs one physics step after the move, so a touch has been counted by the time this returns.
    // Setting the transform alone would leave the counts as they were.
    void MoveBrushTo(glm::vec3 at) {
        brush->SetPosition(at);
        Frames(1, kStep);
    }

    void Heard(const MyUtilites::Payload& payload) {
        heardFrom.push_back(payload.As<TriggerDetectorComposite>());
    }

    engine::Transform* brush = nullptr;
    std::vector<TriggerDetectorComposite*> heardFrom;
};

TEST_F(TriggerDetectorTest, AUnitBoxWithQuarterPiecesMakesNinePiecesAtHalfSteps) {
    TriggerDetector& detector = MakeDetector({1.0f, 1.0f}, 0.25f);
    detector.Init(nullptr);
    // Pieces stand one diameter apart, starting at the box's edge: with radius 0.25 the step is
    // 0.5, which gives -0.5, 0 and 0.5 along both axes, so 3 * 3 = 9.
    ASSERT_EQ(detector._summColliders, 9);
    ASSERT_EQ(detector._pieces.size(), 9u);
    // A set drops duplicates, so two pieces on one spot would leave fewer than nine places.
    // Comparing floats exactly works here because -0.5, 0 and 0.5 have exact binary forms.
    std::set<std::pair<float, float>> places;
    for (const TriggerDetectorPiece* piece : detector._pieces) {
        const glm::vec3 local = piece->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(local.y, 0.0f);
        places.insert({local.x, local.z});
        EXPECT_TRUE(piece->Collider()->IsTrigger());
        EXPECT_FLOAT_EQ(piece->Collider()->Radius(), 0.25f);
    }
    std::set<std::pair<float, float>> expected;
    for (float x : {-0.5f, 0.0f, 0.5f})
        for (float z : {-0.5f, 0.0f, 0.5f})
            expected.insert({x, z});
    EXPECT_EQ(places, expected);
    // The template is switched off once copied; left active, it would be a tenth sphere for the
    // brush to touch.
    EXPECT_FALSE(detector._prefPiece->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(detector.NormalizeComplete(), 0.0f);
}

// Columns run along x and rows along z; size.y is the z extent.
struct GridCase {
    glm::vec2 size;
    float radius;
    int columns;
    int rows;
};

class GridSizeTest : public TriggerDetectorTest, public testing::WithParamInterface<GridCase> {};

TEST_P(GridSizeTest, CoversTheBoxEdgesIncludedWhenTheyFallOnAStep) {
    const GridCase& c = GetParam();
    TriggerDetector& detector = MakeDetector(c.size, c.radius);
    detector.Init(nullptr);
    EXPECT_EQ(detector._summColliders, c.columns * c.rows);
    float maxX = -1e9f;
    float maxZ = -1e9f;
    for (const TriggerDetectorPiece* piece : detector._pieces) {
        maxX = std::max(maxX, piece->GetTransform().LocalPosition().x);
        maxZ = std::max(maxZ, piece->GetTransform().LocalPosition().z);
    }
    const float step = 2.0f * c.radius;
    // The last piece sits columns - 1 steps from the near edge. For a width of 0.6 and radius 0.1
    // that is -0.3 + 3 * 0.2 = 0.3, right on the far edge. For a depth of 0.9 and radius 0.25 the
    // places are -0.45 and 0.05, as the next one, 0.55, lies past 0.45. The tolerance allows for
    // steps such as 0.2 that are inexact in binary.
    EXPECT_NEAR(maxX, -c.size.x / 2.0f + static_cast<float>(c.columns - 1) * step, 1e-5f);
    EXPECT_NEAR(maxZ, -c.size.y / 2.0f + static_cast<float>(c.rows - 1) * step, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GridSizeTest,
    testing::Values(GridCase{{1.0f, 0.9f}, 0.25f, 3, 2},  // the far z edge is off the steps
                    GridCase{{0.3f, 0.3f}, 0.25f, 1, 1},  // smaller than one step
                    GridCase{{0.6f, 0.6f}, 0.1f, 4, 4},   // steps that do not add up exactly
                    GridCase{{0.7f, 2.1f}, 0.035f, 11, 31}, GridCase{{0.0f, 0.0f}, 0.5f, 1, 1}));

TEST_F(TriggerDetectorTest, ATemplateThatIsNoSphereMakesNoPiecesAndSaysSo) {
    auto& object = engine->CreateObject("detector");
    object.AddComponent<engine::BoxCollider>();
    // This child has no sphere collider, so there is no radius to derive a step from. The share
    // must still come out as 0 although there are no pieces to divide by.
    engine->CreateObject("not a piece", &object.GetTransform());
    auto& detector = object.AddComponent<TriggerDetector>();
    detector.Init(nullptr);
    EXPECT_EQ(detector._summColliders, 0);
    EXPECT_FLOAT_EQ(detector.NormalizeComplete(), 0.0f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "detector"));
}

TEST_F(TriggerDetectorTest, ATouchedPieceCountsOnceAndTheToolSweepsThroughTheGrid) {
    TriggerDetector& detector = MakeDetector({1.0f, 1.0f}, 0.25f, nullptr, {10.0f, 0.0f, 0.0f});
    int heard = 0;
    // The callback runs once for a newly touched piece, with the detector that owns it.
    detector.Init([&](TriggerDetector& d) {
        EXPECT_EQ(&d, &detector);
        ++heard;
    });
    // Along the row z = 0, through the middle of three pieces.
    for (float x = 9.5f; x <= 10.51f; x += 0.05f)
        MoveBrushTo({x, 0.0f, 0.0f});
    EXPECT_EQ(detector._currentDeactivatedColliders, 3);
    EXPECT_FLOAT_EQ(detector.NormalizeComplete(), 1.0f / 3.0f);
    EXPECT_EQ(heard, 3);

    // Back over the same pieces, resting on one, then leaving and entering it again.
    MoveBrushTo({10.0f, 0.0f, 0.0f});
    Frames(5, kStep);
    // At x = 12 the brush is clear of the grid, whose last sphere ends at 10.75, so the next move
    // is a real second entry.
    MoveBrushTo({12.0f, 0.0f, 0.0f});
    MoveBrushTo({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(detector._currentDeactivatedColliders, 3);
    EXPECT_EQ(heard, 3);
}

TEST_F(TriggerDetectorTest, TheCompositeAveragesItsGridsAndReportsOnceWhenTheLastIsTouched) {
    auto& root = engine->CreateObject("roof");
    auto& composite = root.AddComponent<TriggerDetectorComposite>();
    TriggerDetector& whole = MakeDetector({1.0f, 1.0f}, 0.25f, &root.GetTransform());
    // Two pieces, at x -0.25 and 0.25.
    TriggerDetector& half =
        MakeDetector({0.5f, 0.0f}, 0.25f, &root.GetTransform(), {5.0f, 0.0f, 0.0f});
    // Both detectors are already children of the root here, which is how the composite comes to
    // find two of them.
    Frames(1, kStep);  // the composite starts
    ASSERT_EQ(composite._detectors.size(), 2u);
    ASSERT_EQ(half._summColliders, 2);

    for (float x : {-0.5f, 0.0f, 0.5f})
        for (float z : {-0.5f, 0.0f, 0.5f})
            MoveBrushTo({x, 0.0f, z});
    MoveBrushTo({4.75f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(whole.NormalizeComplete(), 1.0f);
    EXPECT_FLOAT_EQ(half.NormalizeComplete(), 0.5f);
    // The mean is taken over detectors and not over pieces: (1 + 0.5) / 2 = 0.75, whereas counting
    // pieces would give 10 / 11.
    EXPECT_FLOAT_EQ(composite.NormalizeComplete(), 0.75f);
    EXPECT_TRUE(heardFrom.empty());

    MoveBrushTo({5.25f, 0.0f, 0.0f});
    ASSERT_EQ(heardFrom.size(), 1u);
    EXPECT_EQ(heardFrom[0], &composite);
    EXPECT_TRUE(composite._didCompleteEvent);

    // Nothing left to touch, and a lower bar met again says nothing more.
    composite._percentColliderComplete = 0.1f;
    composite.CheckComplete();
    MoveBrushTo({4.75f, 0.0f, 0.0f});
    EXPECT_EQ(heardFrom.size(), 1u);
}

TEST_F(TriggerDetectorTest, ACompositeWithALowerBarReportsWhenTheMeanReachesIt) {
    auto& root = engine->CreateObject("roof");
    auto& composite = root.AddComponent<TriggerDetectorComposite>();
    // With a bar of 0.5, a mean of 1/3 stays silent and 7/12, about 0.58, reports. The touches
    // after that raise the mean to 1 without a second event.
    composite._percentColliderComplete = 0.5f;
    MakeDetector({1.0f, 0.0f}, 0.25f, &root.GetTransform());  // pieces at x -0.5, 0, 0.5
    MakeDetector({0.5f, 0.0f}, 0.25f, &root.GetTransform(), {5.0f, 0.0f, 0.0f});
    Frames(1, kStep);
    MoveBrushTo({-0.5f, 0.0f, 0.0f});
    MoveBrushTo({0.0f, 0.0f, 0.0f});  // (2/3 + 0) / 2 = 1/3
    EXPECT_TRUE(heardFrom.empty());
    MoveBrushTo({4.75f, 0.0f, 0.0f});  // (2/3 + 1/2) / 2 = 7/12
    EXPECT_EQ(heardFrom.size(), 1u);
    MoveBrushTo({5.25f, 0.0f, 0.0f});
    MoveBrushTo({0.5f, 0.0f, 0.0f});
    EXPECT_EQ(heardFrom.size(), 1u);
}

TEST_F(TriggerDetectorTest, ThousandsOfPiecesAreMadeAndOnlyTheTouchedOnesCount) {
    TriggerDetector& detector = MakeDetector({10.0f, 10.0f}, 0.05f);  // 101 x 101
    detector.Init(nullptr);
    ASSERT_EQ(detector._summColliders, 101 * 101);
    // Between the pieces at x 0 and 0.1 (0.1 apart, radius 0.05), nearer the first; the
    // brush (radius 0.05) reaches both and no other.
    MoveBrushTo({0.02f, 0.0f, 0.0f});
    // Resting in place for more steps must not raise the count.
    Frames(3, kStep);
    EXPECT_EQ(detector._currentDeactivatedColliders, 2);
}

}  // namespace
