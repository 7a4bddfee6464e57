#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/ui/Text.h"
#include "tests/platform/engine/ui/InterfaceTestSupport.h"

namespace engine::test {
namespace {

class ClickTest : public InterfaceFixture {
protected:
    // Whether the interface takes a press at the pixel (when it does, the frame loop keeps
    // it from the world's colliders). The release is far off, so nothing clicks.
    bool TakesPress(glm::vec2 at) {
        engine.GetInput().QueuePointerDown(at);
        engine.GetInput().BeginFrame();
        const bool taken = engine.Interface().DispatchPointer();
        engine.GetInput().QueuePointerUp({1079, 2339});
        engine.GetInput().BeginFrame();
        engine.Interface().DispatchPointer();
        return taken;
    }

    int clicks = 0;
};

TEST_F(ClickTest, PressAndReleaseInsideClicksOnceAndReleaseOutsideDoesNot) {
    CountingButton("ok", {100, 100}, {200, 100}, clicks);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    Tap({150, 150}, {150, 150 + 200});  // dragged off before letting go
    EXPECT_EQ(clicks, 1);
    Tap({50, 50}, {150, 150});  // pressed elsewhere, released on it
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, PressOnOneButtonReleasedOnAnotherClicksNeither) {
    int other = 0;
    CountingButton("a", {0, 0}, {100, 100}, clicks);
    CountingButton("b", {200, 0}, {100, 100}, other);
    Tap({50, 50}, {250, 50});
    EXPECT_EQ(clicks + other, 0);
}

TEST_F(ClickTest, PressAndReleaseInOneFrameClicks) {
    CountingButton("ok", {0, 0}, {100, 100}, clicks);
    engine.GetInput().QueuePointerDown({50, 50});
    engine.GetInput().QueuePointerUp({50, 50});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

struct UnclickableCase {
    const char* name;
    std::function<void(Button&)> spoil;
    bool spoilAfterPress;
};

class UnclickableTest : public ClickTest, public ::testing::WithParamInterface<UnclickableCase> {};

TEST_P(UnclickableTest, DoesNotClick) {
    Button& button = CountingButton("ok", {0, 0}, {100, 100}, clicks);
    if (!GetParam().spoilAfterPress) {
        GetParam().spoil(button);
        Tap({50, 50});
    } else {
        engine.GetInput().QueuePointerDown({50, 50});
        Frames(1);
        GetParam().spoil(button);
        engine.GetInput().QueuePointerUp({50, 50});
        Frames(1);
    }
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnclickableTest,
    ::testing::Values(
        UnclickableCase{"Inactive", [](Button& b) { b.GetGameObject().SetActive(false); }, false},
        UnclickableCase{"Disabled", [](Button& b) { b.SetEnabled(false); }, false},
        UnclickableCase{"NotInteractable", [](Button& b) { b.SetInteractable(false); }, false},
        UnclickableCase{"DeactivatedWhileHeld",
                        [](Button& b) { b.GetGameObject().SetActive(false); }, true},
        UnclickableCase{"MadeNotInteractableWhileHeld", [](Button& b) { b.SetInteractable(false); },
                        true},
        UnclickableCase{"CanvasDisabled",
                        [](Button& b) {
                            b.GetGameObject().Parent()->GetComponent<Canvas>()->SetEnabled(false);
                        },
                        false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ClickTest, TheTopmostButtonWins) {
    int below = 0;
    int above = 0;
    CountingButton("below", {0, 0}, {200, 200}, below);
    CountingButton("above", {100, 100}, {200, 200}, above);  // a later sibling draws on top
    Tap({150, 150});
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    Tap({50, 50});  // only the lower one is there
    EXPECT_EQ(below, 1);
}

TEST_F(ClickTest, AChildDrawsOverItsParentAndAHigherCanvasOverALowerOne) {
    int parent = 0;
    int child = 0;
    Button& parentButton = CountingButton("parent", {0, 0}, {300, 300}, parent);
    CountingButton("child", {0, 0}, {100, 100}, child, &parentButton.GetGameObject());
    Tap({50, 50});
    EXPECT_EQ(child, 1);
    EXPECT_EQ(parent, 0);

    // A canvas made later but sorted higher covers the first one, wherever it was made.
    auto& overlay = engine.CreateObject("Overlay").AddComponent<Canvas>();
    overlay.SetSortingOrder(5);
    int top = 0;
    CountingButton("top", {0, 0}, {100, 100}, top, &overlay.GetGameObject());
    canvas.SetSortingOrder(1);
    Tap({50, 50});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(child, 1);
    overlay.SetSortingOrder(0);
    Tap({50, 50});
    EXPECT_EQ(child, 2);
}

TEST_F(ClickTest, ImagesInsideAButtonLeadToItAndLabelsLetThePointerThrough) {
    Button& button = CountingButton("ok", {0, 0}, {200, 100}, clicks);
    // An icon sticking out of the button's rectangle still presses the button.
    Element("icon", {150, 50}, {100, 100}, &button.GetGameObject()).AddComponent<Image>();
    Tap({220, 120});
    EXPECT_EQ(clicks, 1);
    // A label of another element over the button does not stand in its way.
    Element("label", {0, 0}, {200, 100}).AddComponent<Text>().SetText("OK");
    Tap({100, 50});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ClickTest, ABlockingImageTakesThePressFromButtonsBelowAndTheWorld) {
    CountingButton("ok", {0, 0}, {100, 100}, clicks);
    EXPECT_FALSE(TakesPress({500, 500}));  // nothing there: the world gets it
    EXPECT_TRUE(TakesPress({50, 50}));

    Image& blocker = engine.CreateObject("Blocker", &canvas.GetTransform()).AddComponent<Image>();
    EXPECT_TRUE(TakesPress({500, 500}));
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);

    blocker.SetRaycastTarget(false);
    EXPECT_FALSE(TakesPress({500, 500}));
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClickTest, ANotInteractableButtonStillTakesThePress) {
    CountingButton("ok", {0, 0}, {100, 100}, clicks).SetInteractable(false);
    EXPECT_TRUE(TakesPress({50, 50}));
}

TEST_F(ClickTest, FindsAButtonByNameAndTapsItAtItsCentre) {
    engine.Cameras().GetScreen().SetSize(540, 1170);
    GameObject& panel = Element("panel", {200, 400}, {600, 600});
    CountingButton("Next", {100, 100}, {200, 100}, clicks, &panel);
    Button* found = engine.Interface().FindButton("Next");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ScreenRect().Center(), glm::vec2(200, 275));
    Tap(found->ScreenRect().Center());
    EXPECT_EQ(clicks, 1);

    panel.SetActive(false);
    EXPECT_EQ(engine.Interface().FindButton("Next"), nullptr);
    EXPECT_EQ(engine.Interface().FindButton("Missing"), nullptr);
}

// Several names at once find what each alone finds: the first in draw order with an enabled
// button, none for a missing name or one whose button is off, the same for a name asked twice.
TEST_F(ClickTest, FindingSeveralButtonsAtOnceFindsWhatEachAloneFinds) {
    Button& first = CountingButton("Option", {0, 0}, {100, 100}, clicks);
    CountingButton("Option", {0, 200}, {100, 100}, clicks);
    Button& close = CountingButton("Close", {0, 400}, {100, 100}, clicks);
    CountingButton("Off", {0, 600}, {100, 100}, clicks).SetEnabled(false);
    const std::string_view names[] = {"Missing", "Close", "Option", "Off", "Option"};
    Button* found[std::size(names)] = {};
    engine.Interface().FindButtons(names, found);
    const Button* expected[] = {nullptr, &close, &first, nullptr, &first};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(found[i], expected[i]) << names[i];
        EXPECT_EQ(found[i], engine.Interface().FindButton(names[i])) << names[i];
    }
}

// A canvas inside a canvas draws and takes the pointer in its own place: its parent's walks
// leave it out, enabled or not; once its canvas is gone, its objects are the parent's again.
TEST_F(ClickTest, ACanvasInsideACanvasIsLeftOutOfItsParentsWalks) {
    GameObject& inner = Element("inner", {0, 0}, {400, 400});
    Canvas& innerCanvas = inner.AddComponent<Canvas>();
    CountingButton("Inside", {0, 0}, {100, 100}, clicks, &inner);
    EXPECT_NE(engine.Interface().FindButton("Inside"), nullptr) << "drawn by its own canvas";

    innerCanvas.SetEnabled(false);
    EXPECT_EQ(engine.Interface().FindButton("Inside"), nullptr);
    EXPECT_FALSE(TakesPress({50, 50}));

    engine.DestroyImmediate(innerCanvas);
    EXPECT_NE(engine.Interface().FindButton("Inside"), nullptr) << "the parent's object again";
}

TEST_F(ClickTest, ListenersOfADestroyedOwnerOrRemovedDuringAClickAreSkipped) {
    Button& button = CountingButton("ok", {0, 0}, {100, 100}, clicks);
    GameObject& owner = engine.CreateObject("owner");
    int ownerHeard = 0;
    button.OnClick().AddListener([&ownerHeard] { ++ownerHeard; }, owner.Watch());
    int onceHeard = 0;
    int onceId = 0;
    onceId = button.OnClick().AddListener([&] {
        ++onceHeard;
        button.OnClick().RemoveListener(onceId);
    });
    Tap({50, 50});
    engine.DestroyImmediate(owner);
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ownerHeard, 1);
    EXPECT_EQ(onceHeard, 1);
}

}  // namespace
}  // namespace engine::test
