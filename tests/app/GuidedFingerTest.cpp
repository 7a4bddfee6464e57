#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <utility>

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

// A box straight ahead of the main camera, and a guided finger playing one guide, with the
// built-in player's exact hands or a person's.
class GuidedFingerTest : public ::testing::Test {
protected:
    explicit GuidedFingerTest(std::optional<app::HumanHands> hands = std::nullopt)
        : finger(engine, std::move(hands)) {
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
    app::GuidedFinger finger;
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

// The same box and guide, played with a person's hands on a phone-shaped screen.
class HumanFingerTest : public GuidedFingerTest {
protected:
    HumanFingerTest() : GuidedFingerTest(app::HumanHands(7)) {
        engine.Cameras().GetScreen().SetSize(540, 1170);
    }
};

TEST(HumanHands, LandOffTheAimByASpreadThatScalesWithTheScreen) {
    struct Case {
        float height;
        double sigma;
    };
    for (const Case& c : {Case{1170.0f, 24.0}, Case{2400.0f, 24.0 * 2400.0 / 1170.0}}) {
        app::HumanHands hands(3);
        constexpr int kPresses = 4000;
        double sum = 0.0, squares = 0.0;
        for (int i = 0; i < kPresses; ++i) {
            const glm::vec2 off = hands.Aim({100.0f, 200.0f}, c.height) - glm::vec2(100.0f, 200.0f);
            sum += static_cast<double>(off.x + off.y);
            squares += static_cast<double>(off.x * off.x + off.y * off.y);
        }
        const double mean = sum / (2 * kPresses);
        const double sigma = std::sqrt(squares / (2 * kPresses) - mean * mean);
        EXPECT_NEAR(mean, 0.0, 0.1 * c.sigma) << c.height;
        EXPECT_NEAR(sigma, c.sigma, 0.05 * c.sigma) << c.height;
    }
    // The same seed lands the same way.
    app::HumanHands a(11), b(11);
    EXPECT_EQ(a.Aim({0, 0}, 1170.0f), b.Aim({0, 0}, 1170.0f));
}

TEST_F(HumanFingerTest, SlidesNoFasterThanAHandAndLiftsBetweenStrokes) {
    guide.Set(FingerTarget::DragBy({0.0f, 400.0f}));
    const float longest = 1.2f * 1170.0f * kFrame;
    float fastest = 0.0f;
    float pressedFor = 0.0f, longestStroke = 0.0f, shortestGap = 1e9f, gap = 0.0f;
    bool wasHeld = false;
    int strokes = 0;
    glm::vec2 last = engine.GetInput().PointerPosition();
    for (int frame = 0; frame < 600; ++frame) {
        engine.Step(kFrame);
        const bool held = engine.GetInput().PointerHeld();
        const glm::vec2 at = engine.GetInput().PointerPosition();
        if (held && wasHeld) fastest = std::max(fastest, glm::length(at - last));
        if (held) {
            pressedFor = wasHeld ? pressedFor + kFrame : kFrame;
            longestStroke = std::max(longestStroke, pressedFor);
            if (!wasHeld && strokes++ > 0) shortestGap = std::min(shortestGap, gap);
        } else {
            gap = wasHeld ? kFrame : gap + kFrame;
        }
        wasHeld = held;
        last = at;
    }
    EXPECT_GT(fastest, 0.9f * longest);
    EXPECT_LE(fastest, longest + 1e-3f);
    EXPECT_LE(longestStroke, 1.5f + 1e-4f);
    // A moment before each new stroke.
    EXPECT_GT(strokes, 3);
    EXPECT_GE(shortestGap, 0.4f - 1e-4f);
}

TEST_F(HumanFingerTest, AimsWithASpreadAndReachesForWhatLiesBeyondTheEdgeByDragging) {
    // A tap lands near the box, not on its exact middle.
    guide.Set(FingerTarget::TapOnScreen({270.0f, 585.0f}));
    glm::vec2 down{0.0f};
    for (int frame = 0; frame < 120 && down == glm::vec2(0.0f); ++frame) {
        engine.Step(kFrame);
        if (engine.GetInput().PointerPressed()) down = engine.GetInput().PointerPosition();
    }
    ASSERT_NE(down, glm::vec2(0.0f));
    EXPECT_NE(down, glm::vec2(270.0f, 585.0f));
    EXPECT_LT(glm::length(down - glm::vec2(270.0f, 585.0f)), 5.0f * 24.0f);

    // A place above the top edge is not tapped: the finger presses and drags up towards it
    // (over the box, which is no longer what the guide waits for).
    Seconds(1.0f);
    const Pressable elsewhere;
    guide.box = &elsewhere;
    guide.Set(FingerTarget::TapOnScreen({270.0f, 1400.0f}));
    int taps = 0;
    float highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step(kFrame);
        if (engine.GetInput().PointerPressed() &&
            engine.GetInput().PointerPosition().y > 1170.0f * 0.9f)
            ++taps;
        if (engine.GetInput().PointerHeld())
            highest = std::max(highest, engine.GetInput().PointerPosition().y);
    }
    EXPECT_EQ(taps, 0);
    EXPECT_GT(highest, 700.0f);
}

}  // namespace
