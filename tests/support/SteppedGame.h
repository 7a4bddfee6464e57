#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/InterfaceNames.h"
#include "content/Scenes.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/store/SettingsStore.h"

namespace testing_support {

// The game started on a data directory with `settings`, stepped in this process at the
// window's size until its start panel is up, and tapped by button name.
class SteppedGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // A --debug run's settings.
    static content::GameSettings WithDebugTools() {
        content::GameSettings settings;
        settings.debug = true;
        return settings;
    }

    explicit SteppedGame(const std::filesystem::path& data, content::GameSettings settings = {})
        : _store(Open(data)), _installed(*_store) {
        _engine.Cameras().GetScreen().SetSize(540, 1170);
        content::RegisterScenes(_engine, settings);
        _engine.LoadScene(content::kLoadingScene);
        while (_engine.Interface().FindButton(content::kSettingsButton) == nullptr &&
               _engine.GetTime().TimeSinceStart() < 10.0)
            Frames(1);
        Frames(30);
    }
    ~SteppedGame() { _store->Flush(); }

    // A press and release at `at`, in screen pixels from the bottom left.
    void TapAt(glm::vec2 at) {
        _engine.GetInput().QueuePointerDown(at);
        Frames(1);
        _engine.GetInput().QueuePointerUp(at);
        Frames(2);
    }
    void Tap(std::string_view button) {
        engine::Button* found = _engine.Interface().FindButton(button);
        ASSERT_NE(found, nullptr) << button;
        TapAt(found->ScreenRect().Center());
    }
    bool Shows(std::string_view button) {
        return _engine.Interface().FindButton(button) != nullptr;
    }
    // The sprite of a button's "Icon" picture; "hidden" when the button is not shown.
    std::string Icon(std::string_view button) {
        engine::Button* found = _engine.Interface().FindButton(button);
        if (found == nullptr) return "hidden";
        for (const engine::Transform* child : found->GetTransform().Children()) {
            if (child->GetGameObject().Name() == "Icon")
                return child->GetGameObject().GetComponent<engine::Image>()->Sprite();
        }
        return "no icon";
    }
    int Stored(std::string_view key) const { return _store->GetInt(key, -1); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            _engine.Step(kFrame);
    }
    engine::Engine& GetEngine() { return _engine; }

private:
    static std::unique_ptr<platform::SettingsStore> Open(const std::filesystem::path& data) {
        platform::Application::SetPersistentDataPath(data);
        return platform::SettingsStore::Open(data / "settings.sqlite");
    }

    std::unique_ptr<platform::SettingsStore> _store;
    platform::ScopedSettings _installed;
    engine::Engine _engine;
};

}  // namespace testing_support
