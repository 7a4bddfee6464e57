/*
 * Drives the settings buttons of the real game in this process by queued pointer input and checks
 * the icons shown and the values stored. Game sets up the store, the scenes and the engine, and
 * steps until the settings button exists. Tap works a button by name, while Icon and Stored read
 * back the result. Each test then builds a second Game on the same directory to see what survived;
 * the first must be gone by then, since its destructor flushes the store.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/InterfaceNames.h"
#include "content/Scenes.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game started on a data directory, stepped in this process to its start panel.
class Game {
public:
    // Open sets the data path before it opens the store, and the store is installed as the current
    // settings before any scene loads.
    explicit Game(const std::filesystem::path& data) : _store(Open(data)), _installed(*_store) {
        _engine.Cameras().GetScreen().SetSize(540, 1170);
        content::RegisterScenes(_engine, {});
        _engine.LoadScene(content::kLoadingScene);
        // Waits for the button but gives up after 10 game seconds, so a broken start fails in Tap
        // instead of looping forever.
        while (_engine.Interface().FindButton(content::kSettingsButton) == nullptr &&
               _engine.GetTime().TimeSinceStart() < 10.0)
            Frames(1);
        Frames(30);
    }
    // Runs while the store member is still alive, so a later Game on the directory finds the
    // values.
    ~Game() { _store->Flush(); }

    void Tap(std::string_view button) {
        engine::Button* found = _engine.Interface().FindButton(button);
        // On failure this leaves Tap only; the calling test goes on to its next line.
        ASSERT_NE(found, nullptr) << button;
        const glm::vec2 at = found->ScreenRect().Center();
        _engine.GetInput().QueuePointerDown(at);
        // Press and release fall in separate frames, so the button sees a pointer go down and then
        // up.
        Frames(1);
        _engine.GetInput().QueuePointerUp(at);
        Frames(2);
    }
    // Gives the sprite name of the child called "Icon", or "hidden" when the button cannot be
    // found, which is how the tests tell a closed group from an open one.
    std::string Icon(std::string_view button) {
        engine::Button* found = _engine.Interface().FindButton(button);
        if (found == nullptr) return "hidden";
        for (const engine::Transform* child : found->GetTransform().Children()) {
            if (child->GetGameObject().Name() == "Icon")
                return child->GetGameObject().GetComponent<engine::Image>()->Sprite();
        }
        return "no icon";
    }
    // The fallback of -1 tells a key that was never written from a stored 0.
    int Stored(std::string_view key) { return _store->GetInt(key, -1); }

private:
    static std::unique_ptr<platform::SettingsStore> Open(const std::filesystem::path& data) {
        platform::Application::SetPersistentDataPath(data);
        return platform::SettingsStore::Open(data / "settings.sqlite");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            _engine.Step(kFrame);
    }

    // The order of these members matters: destruction runs backwards, so the engine goes first,
    // then the installed settings, and the store they refer to last.
    std::unique_ptr<platform::SettingsStore> _store;
    platform::ScopedSettings _installed;
    engine::Engine _engine;
};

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

TEST(SettingsButtonsTest, TheSoundTestPanelShowsWhenToggledAndRemembersItsEvent) {
    testing_support::TempDir dir;
    {
        Game game(dir.Path());
        game.Tap(content::kSettingsButton);
        game.Tap(content::kSoundTestToggleButton);
        EXPECT_EQ(game.Stored("SoundPanel"), 1);
        game.Tap(content::kSoundTestEventButton);
        // The value becomes 1 before a row is picked. Picking the first row then writes 0, so the
        // two writes can be told apart.
        EXPECT_EQ(game.Stored("TEST_SOUND_BUTTON"), 1) << "the panel's first event, kept";
        // The list's rows follow the events' order.
        game.Tap("Row");
        EXPECT_EQ(game.Stored("TEST_SOUND_BUTTON"), 0) << "the first row is the first event";
    }
    Game again(dir.Path());
    // The panel's button is found without tapping the toggle again, so its visibility came from
    // the store.
    EXPECT_NE(again.Icon(content::kSoundTestPlayButton), "hidden") << "still shown";
    EXPECT_EQ(again.Stored("TEST_SOUND_BUTTON"), 0);
}

}  // namespace
