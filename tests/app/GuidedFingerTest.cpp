#include <gtest/gtest.h>

#include "app/GuidedFinger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Pressable : public engine::Component {
public:
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
    int downs = 0;
    int ups = 0;
};

// A guide that answers what the test sets; a tap it asks for until the box was pressed.
class ScriptedGuide : public IFingerGuide {
public:
    FingerTarget NextFingerTarget(float) override {
        const bool tapped = next.action == FingerTarget::Action::Tap && box->downs > downsBefore;
        return tapped ? FingerTarget::Wait() : next;
    }
    void Set(const FingerTarget& target) {
        next = target;
        downsBefore = box->downs;
    }
    FingerTarget next;
    const Pressable* box = nullptr;
    int downsBefore = 0;
};

// A box straight ahead of the main camera, and a guided finger playing one guide.
class GuidedFingerTest : public ::testing::Test {
protected:
    GuidedFingerTest() {
        engine.CreateObject("camera").AddComponent<engine::Camera>();  // at the origin, facing +z
        engine::GameObject& box = engine.CreateObject("box");
        box.GetTransform().SetPosition({0, 0, 5});
        box.AddComponent<engine::BoxCollider>();
        pressable = &box.AddComponent<Pressable>();
        guide.box = pressable;
        engine.AddFrameHook([this](float dt) { finger.Play(&guide, dt); });
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            engine.Step(kFrame);
    }
    glm::vec2 Middle() {
        const engine::Screen& screen = engine.Cameras().GetScreen();
        return glm::vec2(static_cast<float>(screen.Width()), static_cast<float>(screen.Height())) *
               0.5f;
    }

    engine::Engine engine;
    app::GuidedFinger finger{engine};
    ScriptedGuide guide;
    Pressable* pressable = nullptr;
};

TEST_F(GuidedFingerTest, TapsAndHoldsWhereTheGuideSaysInTheWorldAndLiftsWhenAsked) {
    guide.Set(FingerTarget::TapAt({0, 0, 5}));
    Seconds(1.0f);
    // One tap, after a moment of looking: pressed and lifted again.
    EXPECT_EQ(pressable->downs, 1);
    EXPECT_EQ(pressable->ups, 1);

    guide.Set(FingerTarget::HoldAt({0, 0, 5}));
    Seconds(1.5f);
    EXPECT_EQ(pressable->downs, 2);
    EXPECT_TRUE(engine.GetInput().PointerHeld());

    // A tap asked while the finger is down lifts it first (the game sees it a frame later).
    guide.Set(FingerTarget::TapAt({0, 0, 5}));
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_FALSE(engine.GetInput().PointerHeld());
    Seconds(1.0f);
    EXPECT_EQ(pressable->downs, 3);

    guide.Set(FingerTarget::HoldAt({0, 0, 5}));
    Seconds(1.0f);
    guide.Set(FingerTarget::Lift());
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_FALSE(engine.GetInput().PointerHeld());
    EXPECT_EQ(pressable->ups, pressable->downs);
}

TEST_F(GuidedFingerTest, DragsByPixelsFromAPressInTheMiddleAndGrabsAgainAtTheEdge) {
    guide.Set(FingerTarget::DragBy({12.0f, 0.0f}));
    Seconds(1.0f);
    ASSERT_TRUE(engine.GetInput().PointerHeld());
    const glm::vec2 before = engine.GetInput().PointerPosition();
    engine.Step(kFrame);
    EXPECT_FLOAT_EQ(engine.GetInput().PointerPosition().x - before.x, 12.0f);
    EXPECT_FLOAT_EQ(engine.GetInput().PointerPosition().y, Middle().y);

    // Sliding on, the finger runs out of screen, lifts and grabs again in the middle.
    bool lifted = false;
    for (int i = 0; i < 200 && !lifted; ++i) {
        engine.Step(kFrame);
        lifted = !engine.GetInput().PointerHeld();
    }
    EXPECT_TRUE(lifted);
    Seconds(1.0f);
    EXPECT_TRUE(engine.GetInput().PointerHeld());
    EXPECT_LT(engine.GetInput().PointerPosition().x, Middle().x + 12.0f * 60.0f);
}

}  // namespace
