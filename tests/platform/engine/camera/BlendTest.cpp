#include <vector>

#include "platform/engine/camera/CameraBlend.h"
#include "tests/platform/engine/camera/CameraTestSupport.h"

namespace engine::test {
namespace {

class BlendTest : public CameraFixture {
protected:
    // Two cameras apart in position, rotation and field of view; `from` is live and shown.
    void SetUpPair() {
        // Priority 1 beats 0, so this one is live until Switch lifts the other to 2.
        from = &AddVirtualCamera("from", 1, {0, 0, 0}, 40.0f);
        to = &AddVirtualCamera("to", 0, {10, 20, -30}, 80.0f);
        to->GetTransform().SetEulerAngles({0, 90, 0});
        Frames(1);
    }
    // Makes `to` live; the frame of the change shows where the blend starts.
    void Switch() {
        to->SetPriority(2);
        Frames(1);
    }

    VirtualCamera* from = nullptr;
    VirtualCamera* to = nullptr;
};

TEST_F(BlendTest, TheDefaultBlendIsHalfwayAtHalfTimeAndEndsOnTheNewCamera) {
    SetUpPair();
    // The steps of 1 second below are halves of the blend only while the default lasts 2 seconds,
    // so stop here if it changes.
    ASSERT_EQ(engine.Cameras().DefaultBlend().duration, 2.0f);
    Switch();
    EXPECT_TRUE(engine.Cameras().IsBlending());
    ExpectNear(Shown(), {0, 0, 0});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);

    Frames(1, 1.0f);
    EXPECT_TRUE(engine.Cameras().IsBlending());
    ExpectNear(Shown(), {5, 10, -15});
    // Halfway between 40 and 80 degrees.
    EXPECT_NEAR(camera->FieldOfView(), 60.0f, 1e-4f);
    ExpectSameRotation(camera->GetTransform().Rotation(), QuatFromEuler({0, 45, 0}));

    Frames(1, 1.0f);
    EXPECT_FALSE(engine.Cameras().IsBlending());
    ExpectNear(Shown(), {10, 20, -30});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 80.0f);
    ExpectSameRotation(camera->GetTransform().Rotation(), to->GetTransform().Rotation());
}

TEST_F(BlendTest, TheEaseShapesTheWayBetween) {
    engine.Cameras().SetDefaultBlend({Ease::InOutSine, 2.0f});
    SetUpPair();
    Switch();
    Frames(1, 0.5f);
    // A quarter of the time, eased: (1 - cos(pi / 4)) / 2 of the way.
    const float eased = Evaluate(Ease::InOutSine, 0.25f);
    // Makes sure the curve really differs from a straight line, which would be at 0.25 here; eased
    // it is about 0.146.
    ASSERT_LT(eased, 0.25f);
    ExpectNear(Shown(), glm::vec3(10, 20, -30) * eased);
}

TEST_F(BlendTest, ARisingBlendBowsUpwardAndLandsOnTheNewCamera) {
    engine.Cameras().SetDefaultBlend({Ease::Linear, 2.0f, 6.0f});
    SetUpPair();
    Switch();
    Frames(1, 0.5f);
    // A quarter of the way along, the bow is 4 * 0.25 * 0.75 of its height.
    ExpectNear(Shown(), glm::vec3(10, 20, -30) * 0.25f + glm::vec3(0, 6.0f * 0.75f, 0));
    Frames(1, 0.5f);
    ExpectNear(Shown(), {5, 16, -15});
    Frames(1, 1.0f);
    ExpectNear(Shown(), {10, 20, -30});
}

TEST_F(BlendTest, ADurationOfZeroCuts) {
    engine.Cameras().SetDefaultBlend({Ease::Linear, 0.0f});
    SetUpPair();
    Switch();
    EXPECT_FALSE(engine.Cameras().IsBlending());
    ExpectNear(Shown(), {10, 20, -30});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 80.0f);
}

TEST_F(BlendTest, ACustomBlendForThePairReplacesTheDefault) {
    // The entry for the way back is listed first, so a lookup that ignored direction would cut
    // here instead of blending over 4 seconds.
    engine.Cameras().SetCustomBlends(
        {{"to", "from", {Ease::Linear, 0.0f}}, {"from", "to", {Ease::Linear, 4.0f}}});
    SetUpPair();
    Switch();
    Frames(1, 1.0f);
    // One second of four: a quarter of (10, 20, -30).
    ExpectNear(Shown(), {2.5f, 5, -7.5f});
    Frames(1, 3.0f);
    EXPECT_FALSE(engine.Cameras().IsBlending());

    // And the way back takes the other entry: a cut.
    to->SetPriority(0);
    Frames(1);
    ExpectNear(Shown(), {0, 0, 0});
}

TEST_F(BlendTest, AChangeDuringABlendStartsFromTheViewShownThen) {
    engine.Cameras().SetDefaultBlend({Ease::Linear, 2.0f});
    SetUpPair();
    Switch();
    Frames(1, 1.0f);
    ExpectNear(Shown(), {5, 10, -15});
    // Priority 3 outranks the 2 that Switch gave, so the change comes while the first blend is
    // half done.
    VirtualCamera& third = AddVirtualCamera("third", 3, {5, 10, 15}, 60.0f);
    Frames(1);
    ExpectNear(Shown(), {5, 10, -15});
    // The camera left mid-blend moving on does not move the start.
    to->GetTransform().SetPosition({100, 100, 100});
    Frames(1, 1.0f);
    // Halfway from the view at the change, (5, 10, -15), to the third camera at (5, 10, 15). Had
    // the start followed the camera just moved, x and y would be far off.
    ExpectNear(Shown(), {5, 10, 0});
    Frames(1, 1.0f);
    EXPECT_EQ(engine.Cameras().LiveCamera(), &third);
    ExpectNear(Shown(), {5, 10, 15});
}

TEST_F(BlendTest, TheCameraLeftBehindKeepsMovingDuringTheBlend) {
    engine.Cameras().SetDefaultBlend({Ease::Linear, 2.0f});
    SetUpPair();
    Switch();
    from->GetTransform().SetPosition({-10, -20, 30});
    Frames(1, 1.0f);
    // Halfway between the old camera's new place, (-10, -20, 30), and (10, 20, -30). A start
    // frozen at the change would give (5, 10, -15).
    ExpectNear(Shown(), {0, 0, 0});
}

struct FindCase {
    const char* name;
    const char* from;
    const char* to;
    float duration;
};

TEST(FindBlendTest, ThePairWinsOverWildcardsAndWildcardsOverTheDefault) {
    // The durations all differ, so each tells which entry was picked. The widest entry stands
    // first, so taking the first match in list order would give 9 for every case; between the two
    // equal pairs the earlier wins, 1 and not 7.
    const std::vector<CustomBlend> custom = {
        {"*", "*", {Ease::Linear, 9.0f}}, {"a", "*", {Ease::Linear, 3.0f}},
        {"*", "b", {Ease::Linear, 2.0f}}, {"a", "b", {Ease::Linear, 1.0f}},
        {"a", "b", {Ease::Linear, 7.0f}},
    };
    const CameraBlend fallback{Ease::Linear, 5.0f};
    for (const FindCase c :
         {FindCase{"exact pair, first entry", "a", "b", 1.0f}, FindCase{"any to b", "c", "b", 2.0f},
          FindCase{"a to any", "a", "c", 3.0f}, FindCase{"any to any", "c", "d", 9.0f},
          FindCase{"no camera before matches only any", "", "b", 2.0f}}) {
        EXPECT_EQ(FindBlend(custom, c.from, c.to, fallback).duration, c.duration) << c.name;
    }
    EXPECT_EQ(FindBlend({}, "a", "b", fallback).duration, 5.0f);
}

}  // namespace
}  // namespace engine::test
