#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/events/EventManager.h"
#include "input/ClicableObjectToAnimation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::EventManager;

// A source that remembers what its pour reported.
class RecordingSource : public ClicableObjectToAnimation {
public:
    std::vector<float> progress;
    int completed = 0;
    float Progress() const { return _progress; }

protected:
    void ChangeProgress(float value) override { progress.push_back(value); }
    void OnCompleteAction() override { ++completed; }
};

class ClicableObjectToAnimationTest : public testing_support::GameFixture {
protected:
    ClicableObjectToAnimationTest() {
        // The main camera at the origin looks along +z at the sources.
        camera = &engine->CreateObject("MainCamera").AddComponent<engine::Camera>();
        controller->parameters.push_back({std::string(ClicableObjectToAnimation::IS_RAIN)});
        EventManager::StartListening(
            "ON_START_PROGRESS", MyUtilites::Listen(this, &ClicableObjectToAnimationTest::Heard));
    }

    RecordingSource& MakeSource(float x) {
        auto& object = engine->CreateObject("source");
        object.GetTransform().SetPosition({x, 0.0f, 10.0f});
        object.AddComponent<engine::BoxCollider>();
        auto& anim = object.AddComponent<engine::Animator>();
        anim.SetController(controller);
        auto& source = object.AddComponent<RecordingSource>();
        source._anim = &anim;
        source._targetMove = &engine->CreateObject("pour here").GetTransform();
        source._targetMove->SetPosition({x, 2.0f, 10.0f});
        source._timeAnimationPre = 0.5f;
        source._timeAnimationPost = 0.5f;
        source._speedProgress = 0.1f;
        return source;
    }

    // Presses the pointer where the source is seen, and lifts it in the next frame.
    void Tap(const RecordingSource& source) {
        const glm::vec3 seen = camera->WorldToScreenPoint(source.GetTransform().Position());
        engine->GetInput().QueuePointerDown({seen.x, seen.y});
        Frames(1);
        engine->GetInput().QueuePointerUp({seen.x, seen.y});
        Frames(1);
    }
    // Holds the pointer on an empty part of the screen for `count` frames.
    void Hold(int count) {
        auto& input = engine->GetInput();
        if (!input.PointerHeld()) input.QueuePointerDown({5.0f, 5.0f});
        Frames(count);
    }
    void Lift() {
        engine->GetInput().QueuePointerUp({5.0f, 5.0f});
        Frames(1);
    }
    // Runs frames until the source has begun pouring; false if it never does.
    bool UntilPouring(int before) {
        for (int i = 0; i < 120 && startedProgress == before; ++i)
            Frames(1);
        return startedProgress > before;
    }
    bool Raining(const RecordingSource& source) const {
        return source._anim->GetBool(ClicableObjectToAnimation::IS_RAIN);
    }

    void Heard(const MyUtilites::Payload&) { ++startedProgress; }

    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::AnimatorController> controller =
        std::make_shared<engine::AnimatorController>();
    int startedProgress = 0;
};

TEST_F(ClicableObjectToAnimationTest, HoldingTenFramesAtATenthPerFrameCompletesOnTheTenth) {
    RecordingSource& source = MakeSource(0.0f);
    Tap(source);
    EXPECT_TRUE(ClicableObjectToAnimation::ProcessAnimation());
    ASSERT_TRUE(UntilPouring(0));
    EXPECT_FLOAT_EQ(source.GetTransform().Position().y, 2.0f);
    EXPECT_FLOAT_EQ(source.Progress(), 0.0f);

    Hold(9);
    EXPECT_NEAR(source.Progress(), 0.9f, 1e-5f);
    EXPECT_TRUE(Raining(source));
    EXPECT_TRUE(source.GetGameObject().ActiveSelf());

    Lift();  // the pour pauses and the rain stops while the finger is up
    EXPECT_NEAR(source.Progress(), 0.9f, 1e-5f);
    EXPECT_FALSE(Raining(source));

    Hold(1);
    EXPECT_FLOAT_EQ(source.Progress(), 1.0f);
    // Without a place to move away to, the source goes at once and reports no completion.
    EXPECT_FALSE(source.GetGameObject().ActiveSelf());
    EXPECT_EQ(source.completed, 0);
    ASSERT_EQ(source.progress.size(), 11u);
    EXPECT_FLOAT_EQ(source.progress[9], 1.0f);
    EXPECT_FLOAT_EQ(source.progress[10], 1.0f);
    EXPECT_FALSE(ClicableObjectToAnimation::ProcessAnimation());
    EXPECT_EQ(startedProgress, 1);
}

TEST_F(ClicableObjectToAnimationTest, AFullSourceMovesAwayThenReportsAndGoes) {
    RecordingSource& source = MakeSource(0.0f);
    source._targetPostRain = &engine->CreateObject("aside").GetTransform();
    source._targetPostRain->SetPosition({3.0f, 0.0f, 10.0f});
    Tap(source);
    ASSERT_TRUE(UntilPouring(0));
    Hold(10);
    EXPECT_TRUE(source.GetGameObject().ActiveSelf());
    EXPECT_EQ(source.completed, 0);
    EXPECT_FALSE(ClicableObjectToAnimation::ProcessAnimation());  // the turn is free already

    Frames(40);
    EXPECT_EQ(source.completed, 1);
    EXPECT_FALSE(source.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(source.GetTransform().Position().x, 3.0f);
}

TEST_F(ClicableObjectToAnimationTest, ASecondSourceIsIgnoredWhileTheFirstMovesOrPours) {
    RecordingSource& first = MakeSource(-2.0f);
    RecordingSource& second = MakeSource(2.0f);
    Tap(first);
    Tap(second);  // while the first moves into place
    ASSERT_TRUE(UntilPouring(0));
    Tap(second);  // while the first pours
    Frames(40);
    EXPECT_FLOAT_EQ(second.GetTransform().Position().y, 0.0f);
    EXPECT_EQ(startedProgress, 1);

    Hold(10);
    Lift();
    ASSERT_FALSE(first.GetGameObject().ActiveSelf());
    Tap(second);  // now it is its turn
    EXPECT_TRUE(UntilPouring(1));
}

TEST_F(ClicableObjectToAnimationTest, ASourcePressedAgainAfterItsPourDoesNotPourTwice) {
    RecordingSource& source = MakeSource(0.0f);
    source._targetPostRain = &engine->CreateObject("aside").GetTransform();
    source._targetPostRain->SetPosition({0.0f, 0.0f, 10.0f});
    Tap(source);
    ASSERT_TRUE(UntilPouring(0));
    Hold(10);
    Lift();
    Tap(source);  // moving away, still on its collider
    Frames(40);
    EXPECT_EQ(startedProgress, 1);
    EXPECT_EQ(source.completed, 1);
}

// A source that goes away in the middle of its turn must not keep the turn.
struct Interruption {
    const char* name;
    bool whilePouring;  // else while moving into place
    bool destroy;       // else deactivate
};

class InterruptedSourceTest : public ClicableObjectToAnimationTest,
                              public testing::WithParamInterface<Interruption> {};

TEST_P(InterruptedSourceTest, FreesTheTurnForTheNextSource) {
    const Interruption& c = GetParam();
    RecordingSource& first = MakeSource(-2.0f);
    RecordingSource& second = MakeSource(2.0f);
    Tap(first);
    if (c.whilePouring) {
        ASSERT_TRUE(UntilPouring(0));
        Hold(3);
        Lift();
    }
    ASSERT_TRUE(ClicableObjectToAnimation::ProcessAnimation());
    if (c.destroy) {
        engine->DestroyImmediate(first.GetGameObject());
    } else {
        first.GetGameObject().SetActive(false);
    }
    EXPECT_FALSE(ClicableObjectToAnimation::ProcessAnimation());
    Frames(40);  // nothing of the first source runs on
    const int started = startedProgress;

    Tap(second);
    ASSERT_TRUE(UntilPouring(started));
    Hold(10);
    EXPECT_FALSE(second.GetGameObject().ActiveSelf());
    ASSERT_FALSE(second.progress.empty());
    EXPECT_FLOAT_EQ(second.progress.back(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, InterruptedSourceTest,
                         testing::Values(Interruption{"DestroyedWhileMoving", false, true},
                                         Interruption{"DestroyedWhilePouring", true, true},
                                         Interruption{"DeactivatedWhileMoving", false, false},
                                         Interruption{"DeactivatedWhilePouring", true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
