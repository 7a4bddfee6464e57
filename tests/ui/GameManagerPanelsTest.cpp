/*
 * Plays the round from start panel to gameplay, win and back, with the real game manager and the
 * real panels. Taps reach the panels through buttons, the panels emit events, and the manager
 * answers them by opening panels by number: 0 for start, 1 for gameplay, 2 for win. Building is
 * replaced by a probe that reports a plot as finished. After a tap or an event a test reads the
 * current panel, the panel stack, the saved level and the events sent.
 */
#include <gtest/gtest.h>

#include "content/LevelTemplate.h"
#include "core/saves/Saves.h"
#include "core/session/GameConfig.h"
#include "core/session/GameManager.h"
#include "tests/ui/PanelTestSupport.h"
#include "ui/panels/menus/Gameplay.h"
#include "ui/panels/menus/MainMenu.h"
#include "ui/panels/menus/WinMenu.h"

namespace ui_test {
namespace {

using Modules::UI::UI;

// A stand-in for a plot's building manager: any component on the plot's object.
class BuildingManagerProbe : public engine::Component {};

// The game owner over a level of three plots, with the three panels it opens.
class GameManagerPanelsTest : public PanelFixture {
protected:
    // The configuration and the panels are made before the manager, so both are there when it
    // starts. The two frames afterwards let it start and open the first panel.
    GameManagerPanelsTest() {
        auto& config = engine->CreateObject("GameConfig").AddComponent<GameConfig>();
        config._prefLevels = {content::LevelTemplate()};
        BuildInterface([this](engine::GameObject& canvas, UI& ui) {
            auto& start = PlacePanel<MainMenu>(canvas, "MainMenu", 0, ui);
            TapArea(start.GetGameObject(), "TapToStart")
                .OnClick()
                .AddListener([&start] { start.OnClickTapToStart(); }, start.Watch());
            gameplay = &PlacePanel<Gameplay>(canvas, "Gameplay", 1, ui);
            auto& win = PlacePanel<WinMenu>(canvas, "WinMenu", 2, ui);
            TapArea(win.GetGameObject(), "Next")
                .OnClick()
                .AddListener([&win] { win.OnClickNextLevel(); }, win.Watch());
        });
        manager = &engine->CreateObject("GameManager").AddComponent<GameManager>();
        Frames(2);
    }

    void FinishPlot(int index) {
        // The index has to name an existing plot of the current level; it is not checked here.
        Land* land = manager->CurrentLevel()->_lands[static_cast<std::size_t>(index)];
        auto& probe = land->GetGameObject().AddComponent<BuildingManagerProbe>();
        // The event carries a component that sits on the plot's own object, which links the event
        // to that plot.
        MyUtilites::EventManager::EmitEvent("ON_END_BUILD_MANAGER", probe);
        Frames(2);
    }
    bool Visible(const std::string& panel) const {
        // A panel counts as visible only if its parents are active too; a name that is not found
        // counts as not visible.
        const engine::GameObject* object = engine->FindObject(panel);
        return object != nullptr && object->ActiveInHierarchy();
    }

    GameManager* manager = nullptr;
    Gameplay* gameplay = nullptr;
};

TEST_F(GameManagerPanelsTest, TapEndOfPlotAndNextOpenGameplayWinAndStart) {
    EXPECT_EQ(UI::Instance()->CurrentPanelId(), 0);

    Tap("TapToStart");
    EXPECT_EQ(UI::Instance()->CurrentPanelId(), 1);
    EXPECT_TRUE(Visible("Gameplay"));
    EXPECT_FALSE(Visible("MainMenu"));

    FinishPlot(0);
    EXPECT_EQ(UI::Instance()->CurrentPanelId(), 2);
    EXPECT_TRUE(Visible("WinMenu"));
    // The level already moves from 0 to 1 when the plot ends, before the player taps Next.
    EXPECT_EQ(MyUtilites::Saves::Saves::CurrentLevel().Value(), 1);

    // Drops what was sent up to here, so the exact list below holds just what the tap caused, in
    // order.
    emitted.clear();
    Tap("Next");
    // The restart shows the next plot, whose building manager starts.
    EXPECT_EQ(EmittedNames(),
              (std::vector<std::string>{"CLICK_TAP_TO_NEXT_LEVEL", "CLICK_TAP_TO_RESTART",
                                        "ON_START_BUILD_MANAGER"}));
    EXPECT_EQ(UI::Instance()->CurrentPanelId(), 0);
    // The stack is checked as well as the current panel: the win panel must be gone from it, not
    // merely covered.
    EXPECT_EQ(StackIds(), (std::vector<int>{0}));
    EXPECT_TRUE(Visible("MainMenu"));
    EXPECT_FALSE(Visible("WinMenu"));
    // The saved level of 1 selects the second plot after the restart.
    EXPECT_TRUE(manager->CurrentLevel()->_lands[1]->GetGameObject().ActiveSelf());
    // The start panel takes a tap again.
    Tap("TapToStart");
    EXPECT_EQ(UI::Instance()->CurrentPanelId(), 1);
}

TEST_F(GameManagerPanelsTest, EveryRestartEventOpensTheStartPanel) {
    for (const char* restart : {"CLICK_TAP_TO_RESTART", "CLICK_TAP_TO_TRY_AGAIN"}) {
        // Opens gameplay first, because the start panel is already showing on the first pass and
        // again after each restart, and the check would then prove nothing.
        UI::Instance()->Open(1);
        MyUtilites::EventManager::EmitEvent(restart);
        Frames(2);
        EXPECT_EQ(StackIds(), (std::vector<int>{0})) << restart;
        EXPECT_TRUE(Visible("MainMenu")) << restart;
    }
}

}  // namespace
}  // namespace ui_test
