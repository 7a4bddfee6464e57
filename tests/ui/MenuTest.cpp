/*
 * Taps the menu panels and the single-purpose buttons and compares the events they send. MenuTest
 * places four panels by number and binds their tap areas; no game manager is present, so the tests
 * open panels themselves. ButtonTest starts from an empty interface and adds a button together
 * with the component that routes its click. That component begins to listen when it starts, so a
 * frame has to pass between adding it and tapping.
 */
#include <gtest/gtest.h>

#include "tests/ui/PanelTestSupport.h"
#include "ui/buttons/EmitEvent.h"
#include "ui/buttons/RestartButton.h"
#include "ui/panels/menus/Gameplay.h"
#include "ui/panels/menus/LoseMenu.h"
#include "ui/panels/menus/MainMenu.h"
#include "ui/panels/menus/WinMenu.h"

namespace ui_test {
namespace {

using Modules::UI::UI;

// The start, gameplay, win and lose panels with their buttons bound as a scene binds them.
class MenuTest : public PanelFixture {
protected:
    // The numbers 0 to 3 are the ids the tests pass to Open. Two frames let the panels start and
    // the first one show.
    MenuTest() {
        BuildInterface([](engine::GameObject& canvas, UI& ui) {
            auto& start = PlacePanel<MainMenu>(canvas, "MainMenu", 0, ui);
            TapArea(start.GetGameObject(), "TapToStart")
                .OnClick()
                .AddListener([&start] { start.OnClickTapToStart(); }, start.Watch());
            PlacePanel<Gameplay>(canvas, "Gameplay", 1, ui);
            auto& win = PlacePanel<WinMenu>(canvas, "WinMenu", 2, ui);
            TapArea(win.GetGameObject(), "Next")
                .OnClick()
                .AddListener([&win] { win.OnClickNextLevel(); }, win.Watch());
            auto& lose = PlacePanel<LoseMenu>(canvas, "LoseMenu", 3, ui);
            TapArea(lose.GetGameObject(), "TryAgain")
                .OnClick()
                .AddListener([&lose] { lose.OnClickTryAgaine(); }, lose.Watch());
        });
        Frames(2);
    }
};

TEST_F(MenuTest, TheStartPanelTakesOneTapPerShowing) {
    Tap("TapToStart");
    // The second tap must be swallowed: with no game manager here to leave the panel, it is still
    // showing and could send the event again.
    Tap("TapToStart");
    EXPECT_EQ(EmittedNames(), (std::vector<std::string>{"CLICK_TAP_TO_START"}));

    // Leaving for another panel and coming back counts as a new showing, which makes the panel
    // accept one more tap.
    UI::Instance()->Open(1);
    Frames(2);
    UI::Instance()->Open(0);
    Frames(2);
    Tap("TapToStart");
    EXPECT_EQ(EmittedNames(),
              (std::vector<std::string>{"CLICK_TAP_TO_START", "CLICK_TAP_TO_START"}));
}

TEST_F(MenuTest, WinAndLosePanelsEmitTheirEvents) {
    struct Case {
        int panel;
        const char* button;
        const char* event;
    };
    for (const Case& c : {Case{2, "Next", "CLICK_TAP_TO_NEXT_LEVEL"},
                          Case{3, "TryAgain", "CLICK_TAP_TO_TRY_AGAIN"}}) {
        // Cleared per case, so the list holds only the event of this panel's button.
        emitted.clear();
        UI::Instance()->Open(c.panel);
        Frames(2);
        Tap(c.button);
        EXPECT_EQ(EmittedNames(), (std::vector<std::string>{c.event})) << c.button;
    }
}

TEST_F(MenuTest, AHiddenPanelsButtonsCannotBeTapped) {
    // FindButton returns null for a button on a hidden panel, so a test cannot tap by name what a
    // player could not see.
    EXPECT_EQ(engine->Interface().FindButton("Next"), nullptr);
    UI::Instance()->Open(2);
    Frames(2);
    EXPECT_EQ(engine->Interface().FindButton("TapToStart"), nullptr);
    EXPECT_NE(engine->Interface().FindButton("Next"), nullptr);
}

class ButtonTest : public PanelFixture {
protected:
    ButtonTest() {
        // No panels are needed, only the canvas with its UI component, which the buttons are then
        // hung under.
        BuildInterface([](engine::GameObject&, UI&) {});
        canvas = &UI::Instance()->GetGameObject();
    }

    template <class B>
    B& AddButton(const std::string& name) {
        engine::GameObject& object = engine->CreateObject(name, &canvas->GetTransform());
        auto& button = object.AddComponent<engine::Button>();
        object.AddComponent<engine::Image>();
        auto& routed = object.AddComponent<B>();
        // Set before the component's first frame, in which it starts listening to this button.
        routed._button = &button;
        return routed;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(ButtonTest, RestartAndEmitEventButtonsEmitOnClick) {
    AddButton<RestartButton>("Restart");
    Frames(1);
    Tap("Restart");
    // This event has no sender, whereas the EmitEvent button below passes itself along with its
    // event.
    EXPECT_EQ(emitted, (std::vector<Emission>{{"CLICK_TAP_TO_RESTART", nullptr}}));

    emitted.clear();
    auto& skip = AddButton<EmitEvent>("Skip");
    // The event name comes from this field, so it is filled in before the tap.
    skip._keyEvent = "CLICK_NEXT_PHASE";
    Frames(1);
    Tap("Skip");
    EXPECT_EQ(emitted, (std::vector<Emission>{{"CLICK_NEXT_PHASE", &skip}}));
}

TEST_F(ButtonTest, ARoutingButtonListensFromItsStartUntilItIsDestroyed) {
    auto& restart = AddButton<RestartButton>("Restart");
    // Taken now because the routing component is destroyed below, while the button on the same
    // object lives on and is still asked for its listeners.
    engine::Button& button = *restart._button;
    // Adding the component is not enough; it registers at its start, one frame later.
    EXPECT_EQ(button.OnClick().Count(), 0);
    Frames(1);
    EXPECT_EQ(button.OnClick().Count(), 1);
    engine->Destroy(restart);
    // The listener count is read after a full frame, which gives the destruction time to take
    // effect.
    Frames(1);
    EXPECT_EQ(button.OnClick().Count(), 0);
    // The button can still be tapped, but with its listener gone nothing is sent.
    Tap("Restart");
    EXPECT_TRUE(emitted.empty());
}

}  // namespace
}  // namespace ui_test
