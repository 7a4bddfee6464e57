/*
 * Tests mixing mortar from start to finish. Tapping a source brings it to the trough, and holding
 * the pointer pours it. When both water and cement are in, the mixer moves over the trough, and
 * dragging it drives the solution's progress to 1. Progress travels as events: the sources and the
 * mixer send it, and the fill models in the trough answer with height and scale. A journal records
 * the events, so the tests can check their order and values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "construction/foundation/CementRoot.h"
#include "construction/foundation/MixerRoot.h"
#include "construction/foundation/ProgressAnimation.h"
#include "construction/foundation/Trough.h"
#include "construction/foundation/WaterRoot.h"
#include "platform/engine/animation/Animator.h"
#include "tests/construction/FoundationRig.h"

namespace foundation_test {
namespace {

// The tap-to-pour rig: two sources that pour into a trough with three fill models, and a
// mixer dragged about in the trough.
class SecondRigTest : public testing_support::GameFixture {
protected:
    // Builds the whole rig in code with short animation times. The models are pushed in the order
    // water, cement, solution, which Fill relies on when it uses the type as an index.
    SecondRigTest() {
        engine->CreateObject("MainCamera").GetTransform().SetPosition({0, 1, -10});
        engine->FindObject("MainCamera")->AddComponent<engine::Camera>();
        journal = &engine->CreateObject("Journal").AddComponent<Journal>();

        engine::GameObject& troughObject = engine->CreateObject("Trough");
        trough = &troughObject.AddComponent<Trough>();
        for (TypeComponentSolution type :
             {TypeComponentSolution::WATER, TypeComponentSolution::CEMENT,
              TypeComponentSolution::SOLUTION}) {
            engine::GameObject& fill = engine->CreateObject("Fill", &troughObject.GetTransform());
            fill.GetTransform().SetLocalPosition({0, 1, 0});  // the reset empties them
            ProgressAnimation& model = fill.AddComponent<ProgressAnimation>();
            model._type = type;
            model._progress = 0.5f;
            trough->_progressAnimations.push_back(&model);
        }

        water = &Source<WaterRoot>("Water", {-2, 0, 0});
        cement = &Source<CementRoot>("Cement", {2, 0, 0});

        engine::GameObject& mixerObject = engine->CreateObject("Mixer");
        mixerObject.GetTransform().SetPosition({0, 3, 0});
        mixer = &mixerObject.AddComponent<MixerRoot>();
        mixer->_targetMove = &Target("MixerTarget", {0, 0.5f, 0});
        // Turned a quarter round y, so the target's right is no longer the world's x axis. The
        // drag test can then tell which of the two the mixer follows.
        mixer->_targetMove->SetEulerAngles({0, 90, 0});
        mixer->_timeMoveAnimation = 0.5f;
        mixer->_timeScaleDown = 0.3f;
        // World units per pixel: a pointer move of 100 pixels becomes 0.1 units. Times the
        // progress speed of 0.2, that is 0.02 progress a frame.
        mixer->_senceDrag = 0.001f;
        mixer->_speedProgress = 0.2f;
        mixer->_maxDistanceMoveInBacket = 0.2f;
        auto controller = std::make_shared<engine::AnimatorController>();
        // Starts false, so a true value later must have been set by the mixer.
        controller->parameters.push_back({"isMixing", engine::AnimatorParameterType::Bool, false});
        engine::AnimatorState& mixing = controller->states.emplace_back();
        mixing.name = "Mix";
        mixing.loop = true;
        mixer->_anim = &mixerObject.AddComponent<engine::Animator>();
        mixer->_anim->SetController(controller);
        smiles = &AddSmilePopup(*engine);
    }

    engine::Transform& Target(const char* name, const glm::vec3& position) {
        engine::Transform& target = engine->CreateObject(name).GetTransform();
        target.SetPosition(position);
        return target;
    }

    // The poses follow from the position. For water at x -2 the pouring pose is (-0.5, 1, 0),
    // above the trough on its own side, and the pose afterwards is (-4, 0, 0). The collider is
    // what a tap on the source can hit.
    template <class S>
    S& Source(const char* name, const glm::vec3& position) {
        engine::GameObject& object = engine->CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>();
        auto& source = object.AddComponent<S>();
        source._targetMove = &Target("PourPose", position * 0.25f + glm::vec3(0, 1, 0));
        source._targetPostRain = &Target("AwayPose", position * 2.0f);
        source._timeAnimationPre = 0.3f;
        source._timeAnimationPost = 0.3f;
        source._speedProgress = 0.05f;
        return source;
    }

    glm::vec2 ScreenOf(const engine::Component& prop) {
        const glm::vec3 p =
            engine->Cameras().MainCamera()->WorldToScreenPoint(prop.GetTransform().Position());
        return {p.x, p.y};
    }
    // Rounds to the nearest whole frame, so 0.3 seconds is 18 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Press and release are queued together and handled in a single frame.
    void Tap(glm::vec2 at) {
        engine->GetInput().QueuePointerDown(at);
        engine->GetInput().QueuePointerUp(at);
        Frames(1);
    }
    // Each wait outlasts one step: 0.4 seconds for the 0.3 of moving in, 1.2 for pouring to the
    // end, and 0.5 for the 0.3 of moving away. The pointer is held in a corner of the screen,
    // since pouring needs a press but not one on the source.
    void Pour(const engine::Component& source) {
        Tap(ScreenOf(source));
        Seconds(0.4f);
        engine->GetInput().QueuePointerDown({10, 10});
        Seconds(1.2f);
        engine->GetInput().QueuePointerUp({10, 10});
        Seconds(0.5f);
    }
    const engine::Transform& Fill(TypeComponentSolution type) {
        return trough->_progressAnimations[static_cast<size_t>(type)]->GetTransform();
    }

    Journal* journal = nullptr;
    Trough* trough = nullptr;
    WaterRoot* water = nullptr;
    CementRoot* cement = nullptr;
    MixerRoot* mixer = nullptr;
    SmilePopup* smiles = nullptr;
};

TEST_F(SecondRigTest, PourBothThenDragTheMixerUntilTheMortarIsDone) {
    Frames(1);
    for (TypeComponentSolution type : {TypeComponentSolution::WATER, TypeComponentSolution::CEMENT,
                                       TypeComponentSolution::SOLUTION}) {
        EXPECT_EQ(Fill(type).LocalScale(), glm::vec3(0.0f));
        EXPECT_EQ(Fill(type).LocalPosition(), glm::vec3(0.0f));
    }
    Pour(*water);
    EXPECT_FALSE(water->GetGameObject().ActiveSelf());
    EXPECT_NEAR(journal->Numbers("CHANGE_PROGRESS_WATER").back(), 1.0f, 1e-5f);
    EXPECT_NEAR(Fill(TypeComponentSolution::WATER).LocalPosition().y, 0.18f, 1e-5f);
    // One ingredient is not enough to start the mixer.
    EXPECT_EQ(journal->Count("START_ANIMATION_MIXER"), 0);
    Pour(*cement);
    EXPECT_NEAR(Fill(TypeComponentSolution::CEMENT).LocalPosition().y, 0.118f, 1e-5f);
    EXPECT_EQ(journal->Count("START_ANIMATION_MIXER"), 1);
    EXPECT_EQ(ShownSmiles(*smiles), (std::vector<std::string>{"Cool"}));

    // Longer than the mixer's move of 0.5 seconds.
    Seconds(0.6f);  // over the trough
    EXPECT_NEAR(glm::distance(mixer->GetTransform().Position(), mixer->_targetMove->Position()),
                0.0f, 1e-4f);
    const Heard* start = journal->Last("ON_START_PROGRESS");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->kind, MyUtilites::Payload::Kind::None);

    const int stepsBefore = journal->Count("CHANGE_PROGRESS_SOLUTION");
    engine->GetInput().QueuePointerDown({500, 500});
    Frames(1);
    EXPECT_EQ(journal->Count("CHANGE_PROGRESS_SOLUTION"), stepsBefore + 1);  // held still
    // Holding without moving still sends a step, but adds no progress.
    EXPECT_EQ(journal->Numbers("CHANGE_PROGRESS_SOLUTION").back(), 0.0f);
    engine->GetInput().QueuePointerMove({600, 500});  // 0.1 units a frame to the right
    Seconds(0.3f);
    EXPECT_TRUE(mixer->_anim->GetBool("isMixing"));
    EXPECT_EQ(mixer->_anim->Speed(), 1.0f);
    // Dragged along the target's right, no further than allowed from it.
    const glm::vec3 offset = mixer->GetTransform().Position() - mixer->_targetMove->Position();
    // At 0.1 units a frame the limit of 0.2 is reached after two frames, and the mixer stays there
    // while the drag goes on. Progress keeps growing all the same.
    EXPECT_NEAR(glm::length(offset), 0.2f, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(offset), mixer->_targetMove->Right()), 1.0f, 1e-4f);
    engine->GetInput().QueuePointerUp({600, 500});
    Frames(2);
    EXPECT_FALSE(mixer->_anim->GetBool("isMixing"));
    EXPECT_EQ(mixer->_anim->Speed(), 0.0f);
    const float paused = mixer->_progress;
    // 18 frames at 0.02 each make 0.36. Lifting the pointer pauses the work without losing it.
    EXPECT_NEAR(paused, 18 * 0.02f, 1e-4f);

    engine->GetInput().QueuePointerDown({500, 500});
    Frames(1);
    engine->GetInput().QueuePointerMove({500, 400});
    // 36 frames add up to 0.72 to the 0.36 kept from before, so progress passes 1 about four
    // frames before the end. Shrinking takes 0.3 seconds, so it is still running at the checks
    // below.
    Seconds(0.6f);
    const std::vector<float> solution = journal->Numbers("CHANGE_PROGRESS_SOLUTION");
    EXPECT_GE(solution.back(), 1.0f);
    EXPECT_EQ(journal->Count("SOLUTION_COMPLETE"), 0);  // shrinking first
    Seconds(0.4f);
    EXPECT_EQ(journal->Count("SOLUTION_COMPLETE"), 1);
    EXPECT_EQ(ShownSmiles(*smiles), (std::vector<std::string>{"ThumbsUp"}));
    EXPECT_EQ(mixer->GetTransform().LocalScale(), glm::vec3(0.0f));
    // No further steps were sent while the mixer shrank.
    EXPECT_EQ(journal->Count("CHANGE_PROGRESS_SOLUTION"), static_cast<int>(solution.size()));

    // The mixture's model answers every solution step with the water left above it.
    std::vector<float> back;
    for (float p : solution)
        back.push_back(1.0f - p);
    // The comparison is exact and in order: one answer for each step, including the first one at
    // progress 0, which gives 1.
    EXPECT_EQ(journal->Numbers("CHANGE_PROGRESS_WATER_BACK"), back);
    EXPECT_NEAR(Fill(TypeComponentSolution::SOLUTION).LocalPosition().y, 0.243f, 1e-5f);
}

// The numbers fit two stages: a model first grows to full size, then rises. Water reaches full
// size at progress 0.25, so 0.1 gives scale 0.4, and at 0.625 it is halfway through the rise to
// 0.18, at 0.09. Cement changes over at 0.33 and ends at 0.118. Progress above 1 stops at the top
// height, 0.243 for the solution.
TEST_F(SecondRigTest, FillModelsRiseAndGrowWithTheirOwnIngredientOnly) {
    struct Case {
        const char* event;
        float progress;
        TypeComponentSolution answers;
        float height;
        float scale;
    };
    const Case cases[] = {
        {"CHANGE_PROGRESS_WATER", 0.1f, TypeComponentSolution::WATER, 0.0f, 0.4f},
        {"CHANGE_PROGRESS_WATER", 0.625f, TypeComponentSolution::WATER, 0.09f, 1.0f},
        {"CHANGE_PROGRESS_CEMENT", 0.165f, TypeComponentSolution::CEMENT, 0.0f, 0.5f},
        {"CHANGE_PROGRESS_CEMENT", 0.665f, TypeComponentSolution::CEMENT, 0.059f, 1.0f},
        {"CHANGE_PROGRESS_SOLUTION", 0.2f, TypeComponentSolution::SOLUTION, 0.0f, 0.8f},
        {"CHANGE_PROGRESS_SOLUTION", 1.3f, TypeComponentSolution::SOLUTION, 0.243f, 1.0f},
    };
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.progress));
        // Brings every model back to zero scale, so a model that answers another's event shows up
        // in the check below.
        for (ProgressAnimation* model : trough->_progressAnimations)
            model->Reset();
        MyUtilites::EventManager::EmitEvent(c.event, c.progress);
        for (ProgressAnimation* model : trough->_progressAnimations) {
            const engine::Transform& pose = model->GetTransform();
            if (model->_type == c.answers) {
                // The progress is kept as it was sent, 1.3 included; only the pose is limited.
                EXPECT_EQ(model->_progress, c.progress);
                EXPECT_NEAR(pose.LocalPosition().y, c.height, 1e-5f);
                EXPECT_NEAR(pose.LocalScale().x, c.scale, 1e-5f);
            } else {
                EXPECT_EQ(pose.LocalScale(), glm::vec3(0.0f));
            }
        }
    }
    // Only the two solution cases are answered, and the second goes below zero, as the answer is
    // not clamped either.
    EXPECT_EQ(journal->Numbers("CHANGE_PROGRESS_WATER_BACK"),
              (std::vector<float>{1.0f - 0.2f, 1.0f - 1.3f}));
}

}  // namespace
}  // namespace foundation_test
