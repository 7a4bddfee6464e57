/*
 * Exercises the progress bar by emitting its start and change events and reading back fill amount,
 * mask scale, tint, visibility and screen position; the colour gradient and the level label are
 * checked separately. The bar fixture sets up a main camera and a canvas with one bar, wired
 * inside the prefab so that its parts are in place before it wakes. Events take effect as they are
 * emitted, so most checks need no frame, but following a moving point does. The table-driven tests
 * run their cases over the same bar, each starting from the state the last one left, so the order
 * of the cases matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/saves/Saves.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScreenPlacement.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "ui/progress/IPointProgressBar.h"
#include "ui/progress/LevelNumberText.h"
#include "ui/progress/ProgressBar.h"

namespace ui_test {
namespace {

using MyUtilites::EventManager;

// With channels of 0 or 1, blends at a half come out exact in floating point and can be compared
// for equality.
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Something being poured, with the point the bar goes over.
class Filler : public engine::Component, public IPointProgressBar {
public:
    // Null is a valid answer and means that the bar keeps its place.
    engine::Transform* PointProgressBar() const override { return point; }
    engine::Transform* point = nullptr;
};

// A bar on a canvas: the fill image, and a mask pivoted at the right end whose y and z scale
// are not 1, so that a redraw touching them shows.
class ProgressBarTest : public testing_support::GameFixture {
protected:
    ProgressBarTest() {
        engine::GameObject& cameraObject = engine->CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<engine::Camera>();
        // The camera stands ten units before the z = 0 plane, so points at z = 0 are in view range
        // and one at z = -20 is behind it.
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});

        const engine::Prefab interface {
            "Interface", [this](engine::GameObject& canvas) {
                canvas.AddComponent<engine::Canvas>();
                BuildBar(canvas);
            }
        };
        engine->Instantiate(interface);
        // By the end of this frame the bar has started and hidden itself, which the first test
        // relies on.
        Frames(1);
    }

    void BuildBar(engine::GameObject& canvas) {
        engine::GameObject& object = engine->CreateObject("Bar", &canvas.GetTransform());
        object.AddComponent<engine::RectTransform>().SetAnchoredPosition({100.0f, 200.0f});
        bar = &object.AddComponent<ProgressBar>();
        fill = &engine->CreateObject("Fill", &object.GetTransform()).AddComponent<engine::Image>();
        bar->_fill = fill;
        engine::GameObject& mask = engine->CreateObject("Mask", &object.GetTransform());
        // With the pivot at the right end, a smaller x scale moves only the mask's left edge, so
        // the fill is uncovered from the left.
        mask.AddComponent<engine::RectTransform>().SetPivot({1.0f, 0.5f});
        mask.GetTransform().SetLocalScale({1.0f, 0.8f, 0.9f});
        bar->_maskFill = &mask.GetTransform();
        // The keys are not in order of position, so the expected colours come out only if the
        // gradient orders them itself.
        bar->_gradient = Gradient({{1.0f, kGreen}, {0.0f, kRed}, {0.5f, kYellow}});
    }

    engine::GameObject& BarObject() const { return bar->GetGameObject(); }
    glm::vec3 MaskScale() const { return bar->_maskFill->LocalScale(); }
    glm::vec2 BarPosition() const {
        return BarObject().GetComponent<engine::RectTransform>()->ScreenPosition();
    }

    ProgressBar* bar = nullptr;
    engine::Image* fill = nullptr;
};

TEST_F(ProgressBarTest, TheBarHidesAtStartAndShowsEmptyOnEachStart) {
    struct Case {
        bool simpleValue;
        float fillAmount;  // with the mask, the fill is drawn whole
        float maskX;       // a simple bar leaves the mask alone
    };
    for (const Case& c : {Case{true, 0.0f, 0.4f}, Case{false, 1.0f, 1.0f}}) {
        bar->_simpleValue = c.simpleValue;
        // Holds in the first case because the bar hid at start, and in the second because the
        // first ended with full progress.
        EXPECT_FALSE(BarObject().ActiveSelf());
        // Leftovers of an earlier pour. A start must clear the fill to 0 on a simple bar; with the
        // mask it sets both fill and mask to 1.
        fill->SetFillAmount(0.6f);
        bar->_maskFill->SetLocalScale({0.4f, 0.8f, 0.9f});
        EventManager::EmitEvent("ON_START_PROGRESS");
        EXPECT_TRUE(BarObject().ActiveSelf()) << c.simpleValue;
        EXPECT_EQ(fill->FillAmount(), c.fillAmount) << c.simpleValue;
        EXPECT_EQ(MaskScale(), glm::vec3(c.maskX, 0.8f, 0.9f)) << c.simpleValue;
        // Full progress hides the bar again, ready for the next case.
        EventManager::EmitEvent("CHANGE_PROGRESS_WATER", 1.0f);
    }
}

TEST_F(ProgressBarTest, WithAMaskProgressMovesTheMaskAndTintsTheFill) {
    struct Case {
        const char* event;
        float value;
        float maskX;
        engine::Color color;
        bool shown;
    };
    EventManager::EmitEvent("ON_START_PROGRESS");
    for (const Case& c : {
             Case{"CHANGE_PROGRESS_WATER", 0.5f, 0.5f, kYellow, true},
             Case{"CHANGE_PROGRESS_CEMENT", 0.25f, 0.75f, {1.0f, 0.5f, 0.0f, 1.0f}, true},
             Case{"CHANGE_PROGRESS_SOLUTION", -0.5f, 1.0f, kRed, true},
             Case{"CHANGE_PROGRESS_SOLUTION", 1.0f, 0.0f, kGreen, false},
             Case{"CHANGE_PROGRESS_WATER", 1.4f, 0.0f, kGreen, false},
         }) {
        EventManager::EmitEvent(c.event, c.value);
        EXPECT_EQ(MaskScale(), glm::vec3(c.maskX, 0.8f, 0.9f)) << c.event << " " << c.value;
        EXPECT_EQ(fill->GetColor(), c.color) << c.event << " " << c.value;
        EXPECT_EQ(BarObject().ActiveSelf(), c.shown) << c.event << " " << c.value;
    }
}

TEST_F(ProgressBarTest, ASimpleBarFillsByItsFillAmountAlone) {
    bar->_simpleValue = true;
    EventManager::EmitEvent("ON_START_PROGRESS");
    EventManager::EmitEvent("CHANGE_PROGRESS_CEMENT", 0.5f);
    EXPECT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_EQ(MaskScale(), glm::vec3(1.0f, 0.8f, 0.9f));
    // A simple bar does not use the gradient, so the fill keeps its untinted colour rather than
    // turning yellow at 0.5.
    EXPECT_EQ(fill->GetColor(), engine::Color(1.0f));
    EXPECT_TRUE(BarObject().ActiveSelf());
}

TEST_F(ProgressBarTest, TheBarGoesOverTheFillersPointOnlyWhenAskedAndGiven) {
    engine::GameObject& pointObject = engine->CreateObject("Point");
    pointObject.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    auto& filler = engine->CreateObject("Bucket").AddComponent<Filler>();
    filler.point = &pointObject.GetTransform();
    // This filler has no point, so its point stays null.
    auto& pointless = engine->CreateObject("Mixer").AddComponent<Filler>();
    const glm::vec2 projected(
        engine->Cameras().MainCamera()->WorldToScreenPoint(pointObject.GetTransform().Position()));
    const glm::vec2 start = BarPosition();
    // The two places must lie well apart, or the 0.01 tolerance below could not tell a moved bar
    // from one that stayed.
    ASSERT_GT(glm::distance(projected, start), 50.0f);

    struct Case {
        const char* what;
        bool placeOnObject;
        engine::Object* payload;
        bool moves;
    };
    // The case that moves the bar comes last, because the others are compared with the place the
    // bar had at the start.
    for (const Case& c :
         {Case{"no payload", true, nullptr, false}, Case{"not asked", false, &filler, false},
          Case{"no point", true, &pointless, false},
          Case{"asked and given", true, &filler, true}}) {
        bar->_placeOnObject = c.placeOnObject;
        EventManager::EmitEvent("ON_START_PROGRESS", c.payload != nullptr
                                                         ? MyUtilites::Payload(*c.payload)
                                                         : MyUtilites::Payload());
        const glm::vec2 expected = c.moves ? projected : start;
        EXPECT_LT(glm::distance(BarPosition(), expected), 0.01f) << c.what;
        EXPECT_TRUE(BarObject().ActiveSelf()) << c.what;
    }
}

// A prop carried across the view and past both edges, then behind the camera: the bar
// stays over it while it is well inside, and whole on the screen at every frame.
TEST_F(ProgressBarTest, TheBarFollowsItsPointButNeverLeavesTheScreen) {
    const engine::Screen& screen = engine->Cameras().GetScreen();
    engine::GameObject& pointObject = engine->CreateObject("Point");
    auto& filler = engine->CreateObject("Bucket").AddComponent<Filler>();
    filler.point = &pointObject.GetTransform();
    bar->_placeOnObject = true;
    // Checks the bar's whole rectangle, not just its position, against the margin on all four
    // sides.
    const auto inside = [&](const char* where) {
        const engine::Rect rect = engine::ScreenRectOf(BarObject());
        EXPECT_GE(rect.min.x, bar->_screenMargin) << where;
        EXPECT_GE(rect.min.y, bar->_screenMargin) << where;
        EXPECT_LE(rect.max.x, static_cast<float>(screen.Width()) - bar->_screenMargin) << where;
        EXPECT_LE(rect.max.y, static_cast<float>(screen.Height()) - bar->_screenMargin) << where;
    };

    pointObject.GetTransform().SetPosition({-40.0f, 0.0f, 0.0f});  // far off the left
    EventManager::EmitEvent("ON_START_PROGRESS", MyUtilites::Payload(filler));
    inside("started off the left edge");
    // Whole numbers are exact in a float, so this takes 81 steps from -40 to 40. The height swings
    // by up to 30 units with x, which pushes the bar up and down as well as sideways.
    for (float x = -40.0f; x <= 40.0f; x += 1.0f) {
        pointObject.GetTransform().SetPosition({x, -30.0f * std::sin(x), 0.0f});
        Frames(1);
        inside("carried about");
        // Half progress keeps the bar shown, where 1 would hide it, and makes it redraw between
        // moves.
        EventManager::EmitEvent("CHANGE_PROGRESS_WATER", 0.5f);
    }
    pointObject.GetTransform().SetPosition({0.5f, 0.5f, 0.0f});
    Frames(1);
    const glm::vec2 projected(
        engine->Cameras().MainCamera()->WorldToScreenPoint(pointObject.GetTransform().Position()));
    EXPECT_LT(glm::distance(BarPosition(), projected), 0.01f) << "well inside: right over it";
    // Only the depth changes, so the place expected is still the one from the frame before.
    pointObject.GetTransform().SetPosition({0.5f, 0.5f, -20.0f});  // behind the camera
    Frames(1);
    EXPECT_LT(glm::distance(BarPosition(), projected), 0.01f) << "behind: it stays";

    // A start without a point keeps the place, and still the whole bar shows.
    pointObject.GetTransform().SetPosition({60.0f, 0.0f, 0.0f});
    EventManager::EmitEvent("ON_START_PROGRESS");
    Frames(1);
    EXPECT_LT(glm::distance(BarPosition(), projected), 0.01f) << "no longer follows";
    inside("restarted in place");
}

// Midway between the keys, 0.5 gives half red and half green, while 0 and 0.9 lie outside them and
// take the nearest key's colour. A gradient without keys gives white.
TEST(GradientTest, BlendsBetweenNeighbouringKeysAndHoldsBeyondTheEnds) {
    const Gradient gradient({{0.25f, kRed}, {0.75f, kGreen}});
    EXPECT_EQ(gradient.Evaluate(0.0f), kRed);
    EXPECT_EQ(gradient.Evaluate(0.5f), engine::Color(0.5f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(gradient.Evaluate(0.9f), kGreen);
    EXPECT_EQ(Gradient().Evaluate(0.5f), engine::Color(1.0f));
}

class LevelNumberTextTest : public testing_support::GameFixture {};

TEST_F(LevelNumberTextTest, TheLabelCountsLevelsFromOneAndFollowsTheSavedLevel) {
    // The saved level counts from 0 and the label from 1. It is set before the label exists so
    // that the first text is known.
    MyUtilites::Saves::Saves::CurrentLevel().SetValue(0);
    engine::GameObject& object = engine->CreateObject("Level");
    auto& text = object.AddComponent<engine::Text>();
    object.AddComponent<LevelNumberText>()._text = &text;
    Frames(1);
    EXPECT_EQ(text.GetText(), "LEVEL: 1");
    MyUtilites::Saves::Saves::CurrentLevel().SetValue(1);
    // No frame has run since the change, so the label has to be updated by the saved value's own
    // notification.
    EXPECT_EQ(text.GetText(), "LEVEL: 2");

    engine->Destroy(object);
    Frames(1);
    // The saved value outlives the label, so a listener left behind would be called for a
    // destroyed object.
    EXPECT_EQ(MyUtilites::Saves::Saves::CurrentLevel().OnChanged.Count(), 0);
}

}  // namespace
}  // namespace ui_test
