#include <gtest/gtest.h>

#include <string>

#include "content/InterfaceNames.h"
#include "tests/support/SteppedGame.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::SteppedGame;
using Game = SteppedGame;

TEST(SettingsButtonsTest, TheSwitchesToggleAndTheChoiceSurvivesARelaunch) {
    testing_support::TempDir dir;
    {
        Game game(dir.Path());
        EXPECT_EQ(game.Icon(content::kSoundSettingButton), "hidden") << "the group starts closed";
        game.Tap(content::kSettingsButton);
        // On a new data directory both switches start off.
        EXPECT_EQ(game.Icon(content::kSoundSettingButton), "icon_sound_off");
        EXPECT_EQ(game.Icon(content::kVibroSettingButton), "icon_vibro_off");
        game.Tap(content::kSoundSettingButton);
        EXPECT_EQ(game.Icon(content::kSoundSettingButton), "icon_sound_on");
        EXPECT_EQ(game.Stored("SoundSetting"), 1);
        game.Tap(content::kVibroSettingButton);
        game.Tap(content::kVibroSettingButton);
        EXPECT_EQ(game.Icon(content::kVibroSettingButton), "icon_vibro_off") << "twice: as it was";
        EXPECT_EQ(game.Stored("VibrationSetting"), 0);
        // A third tap leaves vibration on, so the relaunch below has to find both switches
        // different from their starting state.
        game.Tap(content::kVibroSettingButton);
        game.Tap(content::kSettingsButton);
        EXPECT_EQ(game.Icon(content::kSoundSettingButton), "hidden");
    }
    // The group is closed again after a relaunch, so it has to be opened before the icons can be
    // read.
    Game again(dir.Path());
    again.Tap(content::kSettingsButton);
    EXPECT_EQ(again.Icon(content::kSoundSettingButton), "icon_sound_on");
    EXPECT_EQ(again.Icon(content::kVibroSettingButton), "icon_vibro_on");
}

// The testers' sound panel is the debug panel's now: a player's settings have no switch
// for it, and a stored SoundPanel of 1 shows nothing without the debug tools.
TEST(SettingsButtonsTest, ThePlayersSettingsHaveNoSoundTestPanel) {
    testing_support::TempDir dir;
    {
        Game game(dir.Path(), SteppedGame::WithDebugTools());
        game.Tap(content::kDebugButton);
        game.Tap(content::kSoundTestToggleButton);
        ASSERT_EQ(game.Stored("SoundPanel"), 1);
    }
    Game game(dir.Path());
    game.Tap(content::kSettingsButton);
    EXPECT_EQ(game.Icon(content::kSoundSettingButton), "icon_sound_off");
    EXPECT_FALSE(game.Shows(content::kSoundTestToggleButton));
    EXPECT_FALSE(game.Shows(content::kSoundTestPlayButton));
}

}  // namespace
