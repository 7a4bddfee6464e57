#include <gtest/gtest.h>

#include "construction/kit/HitFeedback.h"
#include "construction/kit/TargetHighlight.h"
#include "construction/walls/Brick.h"
#include "construction/walls/BrickLines.h"
#include "construction/walls/PuttiKnifeJobBricks.h"
#include "construction/walls/SolutionPiece.h"
#include "construction/walls/TrowelOverPlace.h"
#include "construction/walls/WallGuide.h"
#include "construction/walls/WallProgress.h"
#include "construction/walls/WallStage.h"
#include "core/events/EventNames.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/construction/JobRig.h"

namespace {

using job_test::CountedSounds;
using job_test::kFrame;
namespace names = EventNames;

struct Completions {
    void Completed(BuildPhase*) { ++count; }
    // The callback is bound to this object's address, so the counter must stay put for as long as
    // the wall may call it. As a fixture member it does.
    PhaseCallback Callback() { return PhaseCallback::Bind(this, &Completions::Completed); }
    int count = 0;
};

// A wall of `lines` lines of `perLine` places, 0.6 apart along x at z = 0, 0.3 apart in
// height; the trowel (a finger-driven cursor) starts at the first place, its look changes
// unanimated unless asked, and a guide plays it.
class WallTest : public job_test::JobRig {
protected:
    WallTest() {
        // Listening starts in the constructor, ahead of Build, so no event raised while the wall
        // is set up or started can be missed.
        events->Listen({names::COMPLETE_UI_ALL_BRICK, names::COMPLETE_SOLUTION_ALL_PLANE_BRICK,
                        names::COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION, names::BRICK_IN_STAGE_ALL_PUTT,
                        names::BRICK_IN_STAGE_ALL_TOOK_ALIGNED, names::COMPLETE_SMEAR_SOLUTION});
    }

    void Build(int lines, int perLine, bool animatedLooks = false) {
        engine::GameObject& object = engine->CreateObject("Wall");
        // The wall stays inactive while its fields are filled in, so its components do not start
        // on half-set references.
        object.SetActive(false);
        wall = &object.AddComponent<WallStage>();
        wall->_typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
        // Bricks are stored lowest line first and by rising x, so _bricks[0] is the place at x =
        // 0, y = 0.15 where the trowel starts. With two lines of three, the last one stands at x =
        // 1.2, y = 0.45.
        for (int line = 0; line < lines; ++line) {
            for (int i = 0; i < perLine; ++i)
                wall->_bricks.push_back(&Place(
                    object,
                    {0.6f * static_cast<float>(i), 0.15f + 0.3f * static_cast<float>(line), 0.0f}));
        }
        height = &engine->CreateObject("Height", &object.GetTransform()).GetTransform();
        height->SetPosition({0.6f, 0.15f, 0.0f});
        engine::GameObject& toolObject = engine->CreateObject("Trowel", height);
        toolObject.SetActive(false);
        // The parent stands at x = 0.6, so the offset of -0.6 puts the trowel at world x = 0, on
        // the first place. Being its child, the trowel goes along when the parent is raised.
        toolObject.GetTransform().SetLocalPosition({-0.6f, 0, 0});
        toolObject.AddComponent<engine::Rigidbody>();
        auto& reach = toolObject.AddComponent<engine::SphereCollider>();
        reach.SetIsTrigger(true);
        // A place reaches 0.3 to either side of its centre. With a radius of 0.2 the resting
        // trowel touches the first place and not the second, which begins at x = 0.3.
        reach.SetRadius(0.2f);
        tool = &toolObject.AddComponent<PuttiKnifeJobBricks>();
        tool->_typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
        tool->_collider = &reach;
        cursor = &toolObject.AddComponent<CustomGameCursor>();
        cursor->_anchorBoundsMouseController = height;
        // Each place adds 0.6, giving 1.8 for three. The anchor at x = 0.6 is the middle of a line
        // of three places, the length both playing tests use.
        cursor->_boundsMouseController = {0.6f * static_cast<float>(perLine), 0, 0.05f};
        tool->_cursor = cursor;
        tool->_enableScaleAnimations = animatedLooks;
        for (const char* name : {"Throw", "Smear", "Lay", "Knock"})
            tool->_renderState.push_back(
                &engine->CreateObject(name, &toolObject.GetTransform()).GetTransform());
        wall->_nodes = {tool};
        wall->_objectYController = {height};
        guide = &object.AddComponent<WallGuide>();
        guide->_knife = tool;
        guide->_cursor = cursor;
    }

    Brick& Place(engine::GameObject& parent, const glm::vec3& at) {
        engine::GameObject& object = engine->CreateObject("Place", &parent.GetTransform());
        object.GetTransform().SetPosition(at);
        auto& brick = object.AddComponent<Brick>();
        auto& trigger = object.AddComponent<engine::BoxCollider>();
        trigger.SetIsTrigger(true);
        // The trigger is as wide and as high as the spacing of the places, so neighbours meet
        // without a gap or an overlap.
        trigger.SetSize({0.6f, 0.3f, 0.3f});
        brick._collider = &trigger;
        brick._render = &engine->CreateObject("Brick", &object.GetTransform()).GetTransform();
        brick._ui = &engine->CreateObject("Marker", &object.GetTransform());
        brick._solution =
            &engine->CreateObject("Mortar", &object.GetTransform()).AddComponent<SolutionPiece>();
        return brick;
    }

    void Start() { wall->Init(completed.Callback()); }
    template <class Done>
    void Play(float seconds, Done done) {
        PlayWith(*guide, seconds, done);
    }

    WallStage* wall = nullptr;
    PuttiKnifeJobBricks* tool = nullptr;
    CustomGameCursor* cursor = nullptr;
    WallGuide* guide = nullptr;
    engine::Transform* height = nullptr;
    Completions completed;
};

TEST_F(WallTest, TheGuideLaysEveryLineStepByStepAndTheToolRetires) {
    Build(2, 3);
    Start();
    Play(30.0f, [&] { return completed.count > 0; });
    // Play returns nothing, so this assertion is what shows that the wall was finished, and that
    // it reported so just once.
    ASSERT_EQ(completed.count, 1);
    const std::vector<std::string> line{std::string(names::COMPLETE_UI_ALL_BRICK),
                                        std::string(names::COMPLETE_SOLUTION_ALL_PLANE_BRICK),
                                        std::string(names::COMPLETE_SMEAR_SOLUTION),
                                        std::string(names::COMPLETE_IN_STAGE_ALL_SMEAR_SOLUTION),
                                        std::string(names::BRICK_IN_STAGE_ALL_PUTT),
                                        std::string(names::BRICK_IN_STAGE_ALL_TOOK_ALIGNED)};
    std::vector<std::string> both = line;
    both.insert(both.end(), line.begin(), line.end());
    // Runs lists the smear event once for each line although it was raised for each brick: repeats
    // in a row count as one entry. The total below is therefore 2 lines of 3 bricks, 6.
    EXPECT_EQ(events->Runs(), both);
    EXPECT_EQ(events->Count(names::COMPLETE_SMEAR_SOLUTION), 6);
    for (const Brick* brick : wall->_bricks) {
        EXPECT_EQ(brick->CurrentState(), TypeStateBrick::BRICK_COMPLETE);
        // Knocked straight, back on its place.
        EXPECT_EQ(brick->_render->Parent(), &brick->GetTransform());
        EXPECT_NEAR(glm::length(brick->_render->LocalPosition()), 0.0f, 1e-3f);
    }
    // The trowel rose with the second line; after the wall it shrinks away and goes home.
    const glm::vec3 start{0.0f, 0.15f, 0.0f};
    Seconds(1.2f);
    EXPECT_NEAR(tool->GetTransform().LocalScale().x, 0.0f, 1e-4f);
    EXPECT_FALSE(tool->SelfCompleted());
    EXPECT_FALSE(tool->_collider->Enabled());
    EXPECT_LT(glm::length(tool->GetTransform().Position() - start), 0.5f);
}

TEST_F(WallTest, APlaceWaitsForItsLineAndAPassOverItTwiceStepsItOnce) {
    Build(1, 3);
    Start();
    Frames(2);
    Brick& first = *wall->_bricks[0];
    // The trowel rests on the first place: it takes its mortar once, however long it stays.
    Seconds(1.0f);
    EXPECT_EQ(first.CurrentState(), TypeStateBrick::SOLUTION);
    EXPECT_EQ(wall->_bricks[1]->CurrentState(), TypeStateBrick::UI);
    // One place has moved on but two still wait, so the wall itself keeps its state and the event
    // for the whole line has not been raised.
    EXPECT_EQ(wall->CurrentState(), TypeStateBrick::UI);
    EXPECT_EQ(events->Count(names::COMPLETE_SOLUTION_ALL_PLANE_BRICK), 0);
}

TEST_F(WallTest, LinesGroupByTruncatedHeightFromTheLowestUp) {
    engine::GameObject& parent = engine->CreateObject("Wall");
    std::vector<Brick*> bricks;
    // Cut after three decimals, these heights are 1.000, 0.999, 1.000, 1.000 and 0.200, which
    // makes three lines. Rounding would give other groups: 1.0006 would become 1.001 and 0.9999
    // would join the places at 1.000.
    for (const float y : {1.0006f, 0.9999f, 1.0004f, 1.0001f, 0.2f})
        bricks.push_back(&Place(parent, {0, y, 0}));
    const auto lines = GroupBricksIntoLines(bricks);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::vector<Brick*>{bricks[4]}));
    EXPECT_EQ(lines[1], (std::vector<Brick*>{bricks[1]}));
    // Within a line the bricks keep the order in which they were passed in.
    EXPECT_EQ(lines[2], (std::vector<Brick*>{bricks[0], bricks[2], bricks[3]}));
}

TEST_F(WallTest, EveryPassIsAnsweredTheProgressFillsAndTheTrowelShowsAPlaceWaiting) {
    Build(2, 3);
    auto& feedback = wall->GetGameObject().AddComponent<HitFeedback>();
    auto& sounds = wall->GetGameObject().AddComponent<CountedSounds>();
    feedback._audio = &sounds;
    feedback._sound = SoundEvents::SOLUTION_PUT;
    feedback._vibration.reset();
    auto& progress = wall->GetGameObject().AddComponent<WallProgress>();
    progress._wall = wall;
    auto& over = tool->GetGameObject().AddComponent<TrowelOverPlace>();
    over._wall = wall;
    over._knife = tool;
    over._highlight = &tool->GetGameObject().AddComponent<TargetHighlight>();
    EXPECT_EQ(progress.CurrentJobProgress().Filled(), 0.0f);

    Start();
    Frames(1);
    // The trowel starts on the first place, which waits for its mortar.
    EXPECT_TRUE(over._highlight->OverTarget());
    float last = 0.0f;
    bool fell = false;
    bool leftTarget = false;
    Play(30.0f, [&] {
        const float filled = progress.CurrentJobProgress().Filled();
        fell = fell || filled < last;
        last = filled;
        leftTarget = leftTarget || !over._highlight->OverTarget();
        return completed.count > 0;
    });
    ASSERT_EQ(completed.count, 1);
    EXPECT_FALSE(fell);
    EXPECT_EQ(progress.CurrentJobProgress().Filled(), 1.0f);
    EXPECT_TRUE(leftTarget);
    // Four passes a place (mortar, smear, brick, knock): each one heard.
    EXPECT_EQ(sounds.played, 4 * 6);
    // With the wall done, nothing waits under the trowel.
    Frames(1);
    EXPECT_FALSE(over._highlight->OverTarget());
}

}  // namespace
