#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ScreenPlacement.h"
#include "ui/presentation/AnimationBeat.h"
#include "ui/presentation/AnimationRotate.h"
#include "ui/presentation/AnimationScale.h"
#include "ui/presentation/LookAtMainCamera.h"
#include "ui/presentation/PlayWhileShown.h"
#include "ui/presentation/TransformSoftChild.h"
#include "ui/presentation/UIAlfaToggle.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PresentationTest : public ::testing::Test {
protected:
    // Rounds to the nearest whole frame, so that float error in the division cannot lose one: 0.5
    // s is 30 steps, and 0.5 s less a frame is 29.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            engine.Step(kFrame);
    }
    engine::Engine engine;
};

TEST_F(PresentationTest, ABeatPulsesBetweenItsScaleAndItsScaleTimesTheCoefficient) {
    engine::GameObject& object = engine.CreateObject("beat");
    auto& beat = object.AddComponent<AnimationBeat>();
    beat._coeffToScale = 1.2f;
    beat._timeAnimation = 0.5f;
    engine.Step(kFrame);
    // The step above was frame 1, so these 29 end on frame 30, the top of the first pulse.
    Seconds(0.5f - kFrame);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.2f, 1e-3f);
    Seconds(0.25f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.1f, 1e-2f) << "half-way back";
    Seconds(0.25f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.0f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.2f, 1e-3f) << "and so on for ever";
}

TEST_F(PresentationTest, AHiddenPanelsBeatHoldsAndGoesOnWhenShownAgain) {
    engine::GameObject& panel = engine.CreateObject("panel");
    engine::GameObject& object = engine.CreateObject("beat", &panel.GetTransform());
    auto& beat = object.AddComponent<AnimationBeat>();
    beat._coeffToScale = 1.2f;
    beat._timeAnimation = 0.5f;
    engine.Step(kFrame);
    Seconds(0.25f - kFrame);
    // 1 + 14 frames make half of the 30-frame rise, so about 1.1. Kept to be compared exactly once
    // the panel has been hidden.
    const float held = object.GetTransform().LocalScale().x;
    EXPECT_NEAR(held, 1.1f, 1e-2f);
    panel.SetActive(false);
    // 36 frames: had it gone on, the beat would be at frame 51 and on its way back down.
    Seconds(0.6f);
    EXPECT_EQ(object.GetTransform().LocalScale().x, held) << "the beat ran while hidden";
    panel.SetActive(true);
    // The 15 frames left of the rise. A beat that began afresh from 1.0 would only be at 1.1 by
    // now.
    Seconds(0.25f);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.2f, 1e-3f) << "it did not go on from there";
}

TEST_F(PresentationTest, ATweenPlayedWhileShownWaitsForItsHiddenObjectAndHoldsWhileHidden) {
    engine::GameObject& picture = engine.CreateObject("picture");
    picture.SetActive(false);
    float value = 0.0f;
    picture.AddComponent<PlayWhileShown>().SetTween(
        engine.Tweens()
            .To(
                picture.GetHandle(), [&] { return value; }, [&](float next) { value = next; }, 1.0f,
                1.0f)
            .SetEase(engine::Ease::Linear));
    Seconds(0.5f);
    EXPECT_EQ(value, 0.0f) << "it played while hidden";
    picture.SetActive(true);
    Seconds(0.5f);
    EXPECT_NEAR(value, 0.5f, 0.02f) << "it did not begin when shown";
    picture.SetActive(false);
    const float held = value;
    Seconds(0.5f);
    EXPECT_EQ(value, held) << "it went on while hidden again";
    picture.SetActive(true);
    Seconds(0.5f);
    EXPECT_NEAR(value, 1.0f, 1e-3f) << "it did not go on from where it held";
}

TEST_F(PresentationTest, AScaleInKeepingItsScaleGrowsFromNothingBackToIt) {
    engine::GameObject& subject = engine.CreateObject("subject");
    subject.GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto& scale = engine.CreateObject("animation").AddComponent<AnimationScale>();
    // The scale to grow back to is the subject's own, 2 here, so it must be set on the subject
    // before Play.
    scale._presaveToScale = true;
    scale._fromScale = glm::vec3(0.0f);
    scale._timeAnimation = 0.3f;
    scale._typeAnimation = engine::Ease::Linear;
    bool done = false;
    scale.Play(subject.GetTransform(), [&] { done = true; });
    // Play puts the starting scale on at once, before any step, so no frame shows the subject at
    // full size first.
    EXPECT_EQ(subject.GetTransform().LocalScale(), glm::vec3(0.0f));
    // 9 of the 18 frames, so a linear run has reached about 1 of 2.
    Seconds(0.15f);
    EXPECT_NEAR(subject.GetTransform().LocalScale().y, 1.0f, 0.1f);
    EXPECT_FALSE(done);
    // 12 more frames make 21, past the end at 18. The last scale must be met exactly, not nearly.
    Seconds(0.2f);
    EXPECT_EQ(subject.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_TRUE(done);
}

TEST_F(PresentationTest, ASpinTurnsByItsAnglesEveryFrameWhateverTheFramesLength) {
    engine::GameObject& object = engine.CreateObject("spin");
    auto& spin = object.AddComponent<AnimationRotate>();
    spin._pivotRotate = {0.0f, 1.0f, 0.0f};
    spin._speedRotate = 3.0f;
    // The ten frames last 5 * 1 + 5 * 4 = 25 frame lengths, yet the turn is 10 * 3 = 30 degrees. A
    // speed multiplied by time would miss that.
    for (int i = 0; i < 10; ++i)
        engine.Step(i % 2 == 0 ? kFrame : 4.0f * kFrame);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(object.GetTransform().LocalRotation()).y), 30.0f,
                1e-3f);
}

TEST_F(PresentationTest, ASoftChildFollowsAtAnUnturnedOffsetAndTakesTheTurnWhenAsked) {
    engine::GameObject& parent = engine.CreateObject("parent");
    parent.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    parent.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f))));
    auto& child = engine.CreateObject("child").AddComponent<TransformSoftChild>();
    child._softParent = &parent.GetTransform();
    child._localOffset = {0.0f, 0.0f, 1.0f};
    // Turned with the parent, the offset would point along x and give (2, 2, 3). Added as it
    // stands, it gives (1, 2, 4).
    engine.Step(kFrame);
    EXPECT_EQ(child.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 4.0f));
    // glm's constructor takes w first, so this is no rotation at all.
    EXPECT_EQ(child.GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
    child._rotateAtParent = true;
    engine.Step(kFrame);
    EXPECT_NEAR(glm::dot(child.GetTransform().Rotation(), parent.GetTransform().Rotation()), 1.0f,
                1e-5f);
}

TEST_F(PresentationTest, FacesTurnToTheCameraOrShowItTheirFront) {
    engine::GameObject& camera = engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    auto& looking = engine.CreateObject("looking").AddComponent<LookAtMainCamera>();
    auto& sprite = engine.CreateObject("sprite").AddComponent<LookAtCameraReverce>();
    engine.Step(kFrame);
    // The camera is on the -z side of both objects, so facing it means a forward of -z, while the
    // reversed one points its forward away from it.
    EXPECT_NEAR(looking.GetTransform().Forward().z, -1.0f, 1e-5f);
    EXPECT_NEAR(sprite.GetTransform().Forward().z, 1.0f, 1e-5f);
}

TEST_F(PresentationTest, TheHideKeyPressedTwiceLeavesEveryGroupOpaque) {
    engine::GameObject& canvas = engine.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel =
        engine.CreateObject("panel", &canvas.GetTransform()).AddComponent<engine::CanvasGroup>();
    auto& half =
        engine.CreateObject("half", &panel.GetTransform()).AddComponent<engine::CanvasGroup>();
    half.SetAlpha(0.5f);
    engine::GameObject& label = engine.CreateObject("label", &half.GetTransform());
    auto& toggle = engine.CreateObject("toggle").AddComponent<UIAlfaToggle>();
    // The null stands for an empty slot in the list: the toggle has to pass over it and still
    // reach the group after it.
    toggle._canvasGroup = {&panel, nullptr, &half};
    EXPECT_FLOAT_EQ(engine::ResolvePlacement(label).alpha, 0.5f) << "groups fade what they hold";
    // One step with the key down and one with it up, so that the second press starts from a
    // released key.
    const auto press = [&] {
        engine.GetInput().QueueKeyDown('h');
        engine.Step(kFrame);
        engine.GetInput().QueueKeyUp('h');
        engine.Step(kFrame);
    };
    press();
    EXPECT_EQ(panel.Alpha(), 0.0f);
    EXPECT_EQ(half.Alpha(), 0.0f);
    EXPECT_EQ(engine::ResolvePlacement(label).alpha, 0.0f);
    press();
    EXPECT_EQ(panel.Alpha(), 1.0f);
    // Full alpha, not the 0.5 it had before the first press: showing again does not bring back
    // earlier values.
    EXPECT_EQ(half.Alpha(), 1.0f);
}

}  // namespace
