#include <gtest/gtest.h>

#include "construction/kit/HitFeedback.h"
#include "construction/kit/TargetHighlight.h"
#include "construction/roof/RoofAssemblyProgress.h"
#include "construction/roof/RoofStageGuide.h"
#include "construction/roof/RoofToolOverTarget.h"
#include "tests/construction/RoofRig.h"

namespace roof_test {
namespace {

// A stage of two boards side by side, the first with a mirror across the roof that is not in
// the stage's list, as a near slope's piece and its far twin are.
class RoofStageTest : public RoofRig {
protected:
    // The stage is inactive while the pieces are built and linked, so it first runs with its full
    // list. The mirror is switched off by hand and reached only through the left piece. The two
    // animations differ so that both kinds are covered.
    RoofStageTest() {
        engine::GameObject& object = engine->CreateObject("Stage");
        object.SetActive(false);
        stage = &object.AddComponent<RoofStage>();
        left = &Piece(object, "Left", {-2.0f, 0.0f, 0.0f});
        right = &Piece(object, "Right", {2.0f, 0.0f, 0.0f}, PlaneRoof::TypeAnimation::UP_OFFSET);
        mirror = &Piece(object, "Left Mirror", {-2.0f, 0.0f, 3.0f});
        mirror->GetGameObject().SetActive(false);
        left->_mirrorObject = mirror;
        stage->_planes = {left, right};
    }

    void Start() {
        stage->Init(completions->Callback());
        Frames(1);
    }

    // True only for a piece waiting to be placed: its object is active, the outline is on and the
    // real board is off.
    static bool GhostShows(const PlaneRoof& plane) {
        return plane.GetGameObject().ActiveInHierarchy() && plane._shadow->ActiveSelf() &&
               !plane._refObjectComplete->ActiveSelf();
    }

    RoofStage* stage = nullptr;
    PlaneRoof* left = nullptr;
    PlaneRoof* right = nullptr;
    PlaneRoof* mirror = nullptr;
};

TEST_F(RoofStageTest, TheGhostIsTheRealPieceDrawnSeeThroughInsideItsTrigger) {
    const auto* outline = left->_shadow->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->SharedMesh(),
              left->_refObjectComplete->GetComponent<engine::MeshRenderer>()->SharedMesh());
    EXPECT_EQ(outline->SharedMaterial(), left->_materialForShadow);
    EXPECT_TRUE(left->_collider->IsTrigger());
    EXPECT_EQ(left->_collider->Size(), glm::vec3(1.0f, 0.2f, 1.0f));
    EXPECT_FALSE(left->_refObjectComplete->ActiveSelf());

    left->InitShadow();  // again: the earlier ghost is replaced, not doubled
    // The real board and one ghost.
    EXPECT_EQ(left->GetTransform().ChildCount(), 2);
}

TEST_F(RoofStageTest, PiecesHideUntilTheStageStartsThenWaitAsGhosts) {
    stage->GetGameObject().SetActive(true);
    EXPECT_FALSE(left->GetGameObject().ActiveSelf());
    EXPECT_FALSE(right->GetGameObject().ActiveSelf());

    Start();
    EXPECT_TRUE(GhostShows(*left));
    EXPECT_TRUE(GhostShows(*right));
    EXPECT_TRUE(left->_collider->Enabled());
    // The mirror shows its outline, but completes only through the piece it mirrors.
    EXPECT_TRUE(GhostShows(*mirror));
    EXPECT_FALSE(mirror->_collider->Enabled());
}

TEST_F(RoofStageTest, AGhostThatAppearsUnderTheRestingToolIsTakenAtOnce) {
    // The tool rests where the last stage's piece was, and this stage's ghost comes there.
    ToolOver({-2.0f, 0.0f, 0.0f});
    Start();
    Frames(2, kFrame);
    EXPECT_FALSE(left->_collider->Enabled());
    EXPECT_TRUE(left->_refObjectComplete->ActiveSelf());
}

TEST_F(RoofStageTest, TheToolTurnsAGhostIntoItsPieceAndItsMirrorWithIt) {
    Start();
    ToolOver({-2.0f, 0.0f, 0.0f});
    EXPECT_FALSE(left->_collider->Enabled());
    EXPECT_TRUE(left->_refObjectComplete->ActiveSelf());
    EXPECT_FALSE(left->_shadow->ActiveSelf());
    EXPECT_TRUE(mirror->_refObjectComplete->ActiveSelf());
    EXPECT_FALSE(left->Complete());  // still growing
    // Only two frames into an animation of half a second. The lower bound is below zero because
    // the scale may dip under it before it grows.
    const glm::vec3 growing = left->_refObjectComplete->GetTransform().LocalScale();
    EXPECT_GT(growing.x, -0.2f);
    EXPECT_LT(growing.x, 0.5f);

    Seconds(0.6f);
    EXPECT_TRUE(left->Complete());
    EXPECT_TRUE(mirror->Complete());
    EXPECT_EQ(left->_refObjectComplete->GetTransform().LocalScale(), glm::vec3(1.0f));
    // Each piece reports itself, the touched one first and its mirror after it.
    EXPECT_EQ(Carried("ROOF_PIECE_COMPLETE"), (std::vector<const engine::Object*>{left, mirror}));
    EXPECT_EQ(completions->count, 0) << "the other piece of the stage is not in place yet";
}

TEST_F(RoofStageTest, AnUpOffsetPieceDropsFromFiveUnitsAboveIntoItsPlace) {
    Start();
    // Read before the touch, because the animation moves the board away from its place at the
    // start.
    const glm::vec3 place = right->_refObjectComplete->GetTransform().Position();
    ToolOver({2.0f, 0.0f, 0.0f});
    const float lifted = right->_refObjectComplete->GetTransform().Position().y - place.y;
    EXPECT_GT(lifted, 4.0f);
    EXPECT_LE(lifted, PlaneRoof::kUpOffset);
    Seconds(0.6f);
    EXPECT_TRUE(right->Complete());
    EXPECT_NEAR(glm::distance(right->_refObjectComplete->GetTransform().Position(), place), 0.0f,
                1e-5f);
}

TEST_F(RoofStageTest, TheStageEndsOnceWhenItsLastPieceIsIn) {
    Start();
    ToolOver({-2.0f, 0.0f, 0.0f});
    ToolOver({2.0f, 0.0f, 0.0f});
    // The pieces' landing, then the beat the stage holds its full progress for.
    Seconds(1.2f);
    EXPECT_EQ(completions->count, 1);
    EXPECT_TRUE(stage->SelfCompleted());
}

TEST_F(RoofStageTest, OnlyTheToolTakesAGhostAndOnlyWhileItsTriggerIsOn) {
    Start();
    // Something else with a body passes through the right piece, then the tool goes over the
    // mirror, whose trigger is off.
    engine::GameObject& passer = engine->CreateObject("Passer");
    passer.AddComponent<engine::Rigidbody>();
    passer.AddComponent<engine::BoxCollider>();
    passer.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    // The mirror lies three units behind the left piece, so the column, 0.4 wide, touches the
    // mirror alone.
    ToolOver({-2.0f, 0.0f, 3.0f});
    Seconds(0.6f);
    EXPECT_FALSE(right->Complete());
    EXPECT_FALSE(mirror->Complete());
    EXPECT_TRUE(GhostShows(*right));
    EXPECT_EQ(events->Count("ROOF_PIECE_COMPLETE"), 0);
}

TEST_F(RoofStageTest, TheGuideSteersTheToolThroughEveryGhostWithAFinger) {
    Start();
    // No phase starts the cursor in this test, and the guide moves the tool only by dragging it,
    // so the cursor has to be started here.
    cursor->StartHandler();
    auto& guide = stage->GetGameObject().AddComponent<RoofStageGuide>();
    guide._stage = stage;
    guide._cursor = cursor;
    EXPECT_TRUE(PlayGuide(
        guide, [this] { return completions->count == 1; }, 10.0f));
    EXPECT_TRUE(left->Complete());
    EXPECT_TRUE(right->Complete());
}

TEST_F(RoofStageTest, ATakenGhostIsAnsweredOnceAndTheAssemblyCountsItsPieces) {
    auto& feedback = stage->GetGameObject().AddComponent<HitFeedback>();
    auto& sounds = stage->GetGameObject().AddComponent<CountedSounds>();
    feedback._audio = &sounds;
    feedback._sound = SoundEvents::PUTT_KNIFE_TOOK;
    feedback._vibration.reset();
    for (PlaneRoof* piece : {left, right, mirror})
        piece->_hitFeedback = &feedback;
    auto& progress = stage->GetGameObject().AddComponent<RoofAssemblyProgress>();
    progress._stages = {stage};
    EXPECT_EQ(progress.CurrentJobProgress().done, 0.0f);
    EXPECT_EQ(progress.CurrentJobProgress().total, 2.0f);
    EXPECT_TRUE(progress.CurrentJobProgress().counted);

    Start();
    ToolOver({-2.0f, 0.0f, 0.0f});
    // Answered at the touch, before the piece has grown in; its mirror adds nothing.
    EXPECT_EQ(sounds.played, 1);
    EXPECT_EQ(progress.CurrentJobProgress().done, 0.0f);
    Seconds(0.6f);
    EXPECT_EQ(progress.CurrentJobProgress().done, 1.0f);
    ToolOver({-2.0f, 0.0f, 0.0f});  // staying on it takes nothing more
    EXPECT_EQ(sounds.played, 1);
    ToolOver({2.0f, 0.0f, 0.0f});
    Seconds(0.6f);
    EXPECT_EQ(sounds.played, 2);
    EXPECT_EQ(progress.CurrentJobProgress().Filled(), 1.0f);
}

TEST_F(RoofStageTest, TheToolWarmsOverAWaitingGhostOnly) {
    auto& look = tool->GetGameObject().AddComponent<RoofToolOverTarget>();
    look._tool = tool;
    look._highlight = &tool->GetGameObject().AddComponent<TargetHighlight>();
    look._pieces = {left, right, mirror};
    look._margin = 0.3f;
    const auto overAt = [&](const glm::vec3& at) {
        tool->GetTransform().SetPosition({at.x, 2.0f, at.z});
        Frames(1, kFrame);
        return look._highlight->OverTarget();
    };
    // Before the stage starts no ghost waits.
    EXPECT_FALSE(overAt({2.0f, 0.0f, 0.8f}));
    Start();
    struct Case {
        glm::vec3 at;
        bool over;
    };
    const Case cases[] = {
        {{2.0f, 0.0f, 0.8f}, true},    // within the margin of the right ghost's edge
        {{2.0f, 0.0f, 1.0f}, false},   // beyond it
        {{0.0f, 0.0f, 0.0f}, false},   // between the ghosts
        {{-2.0f, 0.0f, 3.0f}, false},  // over the mirror, which the tool does not take
    };
    for (const Case& c : cases)
        EXPECT_EQ(overAt(c.at), c.over) << c.at.x << ", " << c.at.z;
    // Right over a ghost the tool takes it at once, and nothing waits there any more.
    EXPECT_FALSE(overAt({2.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(right->_collider->Enabled());
    EXPECT_FALSE(overAt({2.0f, 0.0f, 0.8f}));
}

}  // namespace
}  // namespace roof_test
