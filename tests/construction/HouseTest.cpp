#include <gtest/gtest.h>

#include "construction/house/House.h"
#include "construction/house/HouseAnimation.h"
#include "construction/house/HouseRoofHandler.h"
#include "construction/house/HouseStage.h"
#include "core/events/EventNames.h"
#include "core/session/GameConfig.h"
#include "input/PointCuriosityInitDynamic.h"
#include "platform/engine/camera/VirtualCamera.h"
#include "tests/construction/JobRig.h"

namespace {

using job_test::kFrame;

// A phase whose own work the test ends.
class Chore : public BuildPhase {};

// Counts a phase's completions.
struct Completions {
    void Completed(BuildPhase*) { ++count; }
    PhaseCallback Callback() { return PhaseCallback::Bind(this, &Completions::Completed); }
    int count = 0;
};

class HouseTest : public job_test::JobRig {
protected:
    HouseTest() {
        // The log records only the names subscribed here; Count returns 0 for any other name, so a
        // test of a further event must add it to this list first.
        events->Listen({EventNames::BRICK_IN_STAGE_ALL_TOOK_ALIGNED,
                        EventNames::ON_COMPLETE_WALLS_FULL_ANIMATION});
    }

    template <class Phase>
    Phase& AddPhase(engine::GameObject& parent, const char* name) {
        engine::GameObject& object = engine->CreateObject(name, &parent.GetTransform());
        // Switched off before the component is added, so that a test can fill in the fields before
        // the phase runs.
        object.SetActive(false);
        auto& phase = object.AddComponent<Phase>();
        phase._typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
        return phase;
    }

    // A house on a plot of its own whose two stages each wait on a chore of their own.
    House& TwoStageHouse() {
        House& house = AddPhase<House>(engine->CreateObject("Plot"), "House");
        house._typeComplete = TypeCompleteBuildPhase::FULL;
        for (const char* name : {"Wall", "Rows"}) {
            Chore& chore = AddPhase<Chore>(house.GetGameObject(), name);
            house._nodes.push_back(&chore);
            auto& stage = chore.GetGameObject().AddComponent<HouseStage>();
            stage._phase = &chore;
            house._stages.push_back(&stage);
        }
        return house;
    }
};

TEST_F(HouseTest, TheHouseEndsWithItsPopupOnceItsLastStageIsDone) {
    House& house = TwoStageHouse();
    Completions completed;
    house.Init(completed.Callback());
    Frames(1);
    EXPECT_EQ(house.CurrentStage(), 0);
    EXPECT_FALSE(house.PlayEndAnimationComplete());

    house._nodes[0]->EndPhase(house._nodes[0]);
    EXPECT_EQ(house.CurrentStage(), 1);
    EXPECT_TRUE(house.PlayEndAnimationComplete());
    EXPECT_EQ(events->Count(EventNames::BRICK_IN_STAGE_ALL_TOOK_ALIGNED), 0);

    house._nodes[1]->EndPhase(house._nodes[1]);
    // The wall tool hears the house's last line, then the popup shows and the house waits.
    ASSERT_EQ(events->Count(EventNames::BRICK_IN_STAGE_ALL_TOOK_ALIGNED), 1);
    EXPECT_EQ(events->heard.front().second, &house);
    Seconds(1.1f);
    EXPECT_EQ(completed.count, 0);
    Seconds(0.2f);
    EXPECT_EQ(completed.count, 1);
}

// The house's keys are the developer's: a player's run, with the debug tools off, hears
// nothing of them; with them on, S pushes the mortar on and B builds the walls at once.
TEST_F(HouseTest, TheDebugKeysAnswerOnlyWithTheDebugToolsOn) {
    struct Case {
        bool debugTools;
        engine::KeyCode key;
        std::string_view heard;  // empty: nothing
    };
    events->Listen(
        {EventNames::COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION, EventNames::ON_COMPLETE_WALL});
    Completions completed;
    for (const Case& c : {Case{false, 's', ""}, Case{false, 'b', ""},
                          Case{true, 's', EventNames::COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION},
                          Case{true, 'b', EventNames::ON_COMPLETE_WALL}}) {
        engine::GameObject& configObject = engine->CreateObject("GameConfig");
        configObject.AddComponent<GameConfig>()._debugTools = c.debugTools;
        events->heard.clear();
        House& house = AddPhase<House>(engine->CreateObject("Plot"), "House");
        house.Init(completed.Callback());
        Frames(1);
        engine->GetInput().QueueKeyDown(c.key);
        Frames(1);
        engine->GetInput().QueueKeyUp(c.key);
        Frames(1);
        if (c.heard.empty()) {
            EXPECT_TRUE(events->heard.empty()) << c.key;
        } else {
            ASSERT_EQ(events->heard.size(), 1u) << c.key;
            EXPECT_EQ(events->heard.front().first, c.heard);
            EXPECT_EQ(events->heard.front().second, &house);
        }
        engine->DestroyImmediate(house.GetGameObject().GetTransform().Parent()->GetGameObject());
        engine->DestroyImmediate(configObject);
    }
}

// B builds the whole house, whichever stage is on: the stages left end, the house ends
// with its popup, and its plot is told so, once.
TEST_F(HouseTest, KeyBBuildsTheWholeHouseAndTheHouseEnds) {
    engine->CreateObject("GameConfig").AddComponent<GameConfig>()._debugTools = true;
    for (const int pressedDuring : {0, 1}) {
        House& house = TwoStageHouse();
        Completions completed;
        house.Init(completed.Callback());
        Frames(1);
        for (int stage = 0; stage < pressedDuring; ++stage)
            house._nodes[static_cast<size_t>(stage)]->EndPhase(house._nodes[0]);
        engine->GetInput().QueueKeyDown('b');
        Frames(1);
        engine->GetInput().QueueKeyUp('b');
        Frames(1);
        EXPECT_TRUE(house._nodes[0]->IsCompleted()) << pressedDuring;
        EXPECT_TRUE(house._nodes[1]->IsCompleted()) << pressedDuring;
        Seconds(1.3f);
        EXPECT_EQ(completed.count, 1) << "pressed during stage " << pressedDuring;
        EXPECT_TRUE(house.IsCompleted()) << pressedDuring;
        engine->DestroyImmediate(house.GetGameObject().GetTransform().Parent()->GetGameObject());
    }
}

TEST_F(HouseTest, RowsGlideHomeOneAfterAnotherAndTheLastLandingEndsThePhase) {
    HouseAnimation& rows = AddPhase<HouseAnimation>(engine->CreateObject("Plot"), "Rows");
    rows._delayRows = 0.2f;
    rows._timeMoveBrick = 0.5f;
    // Bricks start 2 above home, so row 0, whose home is y = 0, is still higher than 1.5 one frame
    // into its 0.5 s glide.
    rows._offsetBricks = {0, 2, 0};
    std::vector<engine::Transform*> bricks;
    for (int r = 0; r < 3; ++r) {
        engine::GameObject& row =
            engine->CreateObject("Row " + std::to_string(r), &rows.GetGameObject().GetTransform());
        row.SetActive(false);
        rows._rows.push_back(&row.GetTransform());
        for (int b = 0; b < 2; ++b) {
            auto& brick = engine->CreateObject("Brick", &row.GetTransform()).GetTransform();
            brick.SetPosition({static_cast<float>(b), 0.25f * static_cast<float>(r), 0});
            bricks.push_back(&brick);
        }
    }
    Completions completed;
    rows.Init(completed.Callback());
    Frames(1);
    // The first row has started from above; the others wait unseen.
    EXPECT_TRUE(rows._rows[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows._rows[1]->GetGameObject().ActiveSelf());
    EXPECT_GT(bricks[0]->Position().y, 1.5f);

    // Rows start 0.2 s apart; the last lands 0.4 + 0.5 s after the start.
    Seconds(0.8f);
    // One frame plus 48 makes about 0.82 s, short of the landing at 0.9 s; the 9 frames that
    // follow bring it to about 0.97 s.
    EXPECT_EQ(completed.count, 0);
    EXPECT_EQ(events->Count(EventNames::ON_COMPLETE_WALLS_FULL_ANIMATION), 0);
    Seconds(0.15f);
    EXPECT_EQ(completed.count, 1);
    EXPECT_EQ(events->Count(EventNames::ON_COMPLETE_WALLS_FULL_ANIMATION), 1);
    // Integer division turns the brick index back into its row: bricks 2 and 3 give row 1, whose
    // home height is 0.25.
    for (size_t i = 0; i < bricks.size(); ++i)
        EXPECT_NEAR(bricks[i]->Position().y, 0.25f * static_cast<float>(i / 2), 1e-4f);
}

TEST_F(HouseTest, TheRoofsParentStartsTheCursorAndPointsTheCameraAtIt) {
    CustomGameCursor& tool = MakeCursor<Chore>();
    HouseRoofHandler& roof = AddPhase<HouseRoofHandler>(engine->CreateObject("Plot"), "Roof");
    roof._typeComplete = TypeCompleteBuildPhase::ONLY_CHILD;
    roof._cursor = &tool;
    engine::GameObject& view = engine->CreateObject("View");
    roof._camera = &view.AddComponent<engine::VirtualCamera>();
    auto& point = engine->CreateObject("Point").AddComponent<PointCuriosityInitDynamic>();
    point._camFollow = &engine->CreateObject("Follow").GetTransform();
    point._camLook = &engine->CreateObject("Look").GetTransform();
    roof._curiosity = &point;
    Chore& piece = AddPhase<Chore>(roof.GetGameObject(), "Piece");
    roof._nodes = {&piece};
    Completions completed;
    roof.Init(completed.Callback());
    Frames(2);

    // A drag moves the tool, and the camera's point trails it.
    const glm::vec3 before = tool.GetTransform().Position();
    engine->GetInput().QueuePointerDown({200, 400});
    Frames(2);
    engine->GetInput().QueuePointerMove({200, 600});
    Frames(30);
    // The release is queued but no further frame is stepped, so both distances are measured as the
    // drag left them.
    engine->GetInput().QueuePointerUp({200, 600});
    EXPECT_GT(glm::length(tool.GetTransform().Position() - before), 0.5f);
    EXPECT_LT(glm::length(point.GetTransform().Position() - tool.GetTransform().Position()), 0.2f);

    // Its own work is nothing: the last sub-phase completes it.
    EXPECT_EQ(completed.count, 0);
    piece.EndPhase(&piece);
    EXPECT_EQ(completed.count, 1);
}

}  // namespace
