#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "content/InterfaceNames.h"
#include "core/events/EventManager.h"
#include "platform/device/Application.h"
#include "platform/engine/ui/ScreenPlacement.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/SteppedGame.h"
#include "tests/support/TempDir.h"
#include "ui/progress/JobProgressDisplay.h"

namespace {

using testing_support::SteppedGame;

// The names emitted on the bus while it lives, in order.
class Emissions {
public:
    Emissions() {
        MyUtilites::EventManager::SetEmissionObserver(
            [this](std::string_view name, const MyUtilites::Payload&) {
                names.emplace_back(name);
            });
    }
    ~Emissions() { MyUtilites::EventManager::SetEmissionObserver(nullptr); }
    bool Heard(std::string_view name) const {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Whether `later` came after `first`.
    bool InOrder(std::string_view first, std::string_view later) const {
        const auto at = std::find(names.begin(), names.end(), first);
        return at != names.end() && std::find(at, names.end(), later) != names.end();
    }
    std::vector<std::string> names;
};

std::string TextOf(SteppedGame& game, const std::string& object) {
    const engine::GameObject* found = game.GetEngine().FindObject(object);
    if (found == nullptr) return "absent";
    const auto* text = found->GetComponentInChildren<engine::Text>(true);
    return text != nullptr ? text->GetText() : "no text";
}

TEST(DebugPanelTest, APlayersRunHasNoDebugTools) {
    testing_support::TempDir dir;
    SteppedGame game(dir.Path());
    EXPECT_FALSE(game.Shows(content::kDebugButton));
    EXPECT_EQ(TextOf(game, "DebugMemory"), "absent");
}

TEST(DebugPanelTest, ThePanelsButtonsReachTheGameThroughTheBusAndTheStore) {
    testing_support::TempDir dir;
    SteppedGame game(dir.Path(), SteppedGame::WithDebugTools());
    Emissions emitted;
    EXPECT_FALSE(game.Shows(content::kDebugSkipPhaseButton)) << "the panel starts closed";
    game.Tap(content::kDebugButton);
    ASSERT_TRUE(game.Shows(content::kDebugSkipPhaseButton));

    // The trowel's skins in turn, named on the button.
    game.Tap(content::kDebugTrowelButton);
    EXPECT_EQ(game.Stored("SkinPuttyKnife"), 1);
    game.Tap(content::kDebugTrowelButton);
    EXPECT_EQ(game.Stored("SkinPuttyKnife"), 2);
    EXPECT_EQ(TextOf(game, std::string(content::kDebugTrowelButton)), "Trowel: golden");
    game.Tap(content::kDebugTrowelButton);
    EXPECT_EQ(game.Stored("SkinPuttyKnife"), 1);

    // Skipping the phase being built: it is remembered as built and the next one starts.
    game.Tap(content::kDebugSkipPhaseButton);
    EXPECT_TRUE(emitted.InOrder("CLICK_NEXT_PHASE", "PRE_INIT_NEXT_BUILD_PHASE"));
    EXPECT_EQ(game.Stored("land_cottageFOUNDATION"), 1);

    // Clearing the store asks first; only the confirmation asks for it.
    game.Tap(content::kDebugClearStoreButton);
    ASSERT_TRUE(game.Shows(content::kDebugConfirmCancelButton));
    game.Tap(content::kDebugConfirmCancelButton);
    EXPECT_FALSE(game.Shows(content::kDebugConfirmCancelButton));
    EXPECT_FALSE(emitted.Heard("DEBUG_CLEAR_STORE"));
    game.Tap(content::kDebugClearStoreButton);
    game.Tap(content::kDebugConfirmClearButton);
    EXPECT_TRUE(emitted.Heard("DEBUG_CLEAR_STORE"));
    EXPECT_FALSE(game.Shows(content::kDebugConfirmClearButton));

    // Picking a plot saves the level and restarts on it.
    game.Tap(content::DebugPlotButton(2));
    EXPECT_EQ(game.Stored("CurrentLevel"), 2);
    EXPECT_TRUE(emitted.InOrder("CLICK_TAP_TO_RESTART", "ON_START_BUILD_MANAGER"));

    game.Tap(content::kDebugCloseButton);
    EXPECT_FALSE(game.Shows(content::kDebugSkipPhaseButton));
    EXPECT_TRUE(game.Shows(content::kDebugButton));
}

TEST(DebugPanelTest, TheReadoutsShowMemoryAndVersion) {
    testing_support::TempDir dir;
    SteppedGame game(dir.Path(), SteppedGame::WithDebugTools());
    EXPECT_EQ(TextOf(game, "DebugMemory").rfind("RSS ", 0), 0u) << TextOf(game, "DebugMemory");
    EXPECT_NE(TextOf(game, "DebugFrameRate").find("fps"), std::string::npos);
    EXPECT_EQ(TextOf(game, "DebugVersion"),
              "Version " + std::string(platform::Application::Version()));
}

// The readouts stand on the screen, clear of the job's progress bar, on a portrait phone and
// on a tall one.
TEST(DebugPanelTest, TheReadoutsStandClearOfTheJobsProgressBar) {
    testing_support::TempDir dir;
    SteppedGame game(dir.Path(), SteppedGame::WithDebugTools());
    engine::Engine& engine = game.GetEngine();
    // The bar's panel is not open yet: where the bar stands is its layout's alone.
    const auto* progress = engine.FindObjectOfType<JobProgressDisplay>(true);
    ASSERT_NE(progress, nullptr);
    const engine::Transform* bar = progress->GetTransform().Find("Bar");
    ASSERT_NE(bar, nullptr);
    for (const glm::ivec2 size : {glm::ivec2(540, 1170), glm::ivec2(1080, 2400)}) {
        engine.Cameras().GetScreen().SetSize(size.x, size.y);
        const engine::Rect barRect = engine::ScreenRectOf(bar->GetGameObject());
        for (const char* name : {"DebugFrameRate", "DebugMemory", "DebugVersion"}) {
            const engine::GameObject* readout = engine.FindObject(name);
            ASSERT_NE(readout, nullptr) << name;
            const engine::Rect rect = engine::ScreenRectOf(*readout);
            EXPECT_TRUE(rect.max.y < barRect.min.y || rect.min.y > barRect.max.y)
                << name << " overlaps the bar on " << size.x << " x " << size.y;
            EXPECT_GE(rect.min.x, 0.0f) << name;
            EXPECT_GE(rect.min.y, 0.0f) << name;
        }
    }
}

// The testers' sound panel, opened from the debug panel: its list drops over the Play and
// Stop buttons, a press beside the list closes it and chooses nothing, and its corner
// button closes the panel. The event chosen last is kept.
TEST(DebugPanelTest, TheSoundTestPanelOpensClosesAndItsListTakesOnlyItsRows) {
    testing_support::TempDir dir;
    {
        SteppedGame game(dir.Path(), SteppedGame::WithDebugTools());
        game.Tap(content::kDebugButton);
        game.Tap(content::kSoundTestToggleButton);
        EXPECT_EQ(game.Stored("SoundPanel"), 1);
        ASSERT_TRUE(game.Shows(content::kSoundTestPlayButton));
        EXPECT_EQ(game.Stored("TEST_SOUND_BUTTON"), 1) << "the panel's first event, kept";

        const glm::vec2 play = game.GetEngine()
                                   .Interface()
                                   .FindButton(content::kSoundTestPlayButton)
                                   ->ScreenRect()
                                   .Center();
        game.Tap(content::kSoundTestEventButton);
        ASSERT_TRUE(game.Shows("Row"));
        game.TapAt({20.0f, 20.0f});
        EXPECT_FALSE(game.Shows("Row")) << "a press beside the list closes it";
        EXPECT_EQ(game.Stored("TEST_SOUND_BUTTON"), 1) << "and chooses nothing";

        game.Tap(content::kSoundTestEventButton);
        game.Tap("Row");
        ASSERT_EQ(game.Stored("TEST_SOUND_BUTTON"), 0) << "the first row is the first event";
        game.Tap(content::kSoundTestEventButton);
        game.TapAt(play);
        EXPECT_FALSE(game.Shows("Row"));
        EXPECT_GT(game.Stored("TEST_SOUND_BUTTON"), 0) << "the row over Play takes the press";

        game.Tap(content::kSoundTestCloseButton);
        EXPECT_FALSE(game.Shows(content::kSoundTestPlayButton));
        EXPECT_EQ(game.Stored("SoundPanel"), 0);
        game.Tap(content::kSoundTestToggleButton);
        game.Tap(content::kSoundTestEventButton);
        game.Tap("Row");
        EXPECT_EQ(game.Stored("TEST_SOUND_BUTTON"), 0);
    }
    SteppedGame again(dir.Path(), SteppedGame::WithDebugTools());
    EXPECT_TRUE(again.Shows(content::kSoundTestPlayButton)) << "still shown";
    EXPECT_EQ(again.Stored("TEST_SOUND_BUTTON"), 0);
}

}  // namespace
