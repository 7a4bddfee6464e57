/*
 * Gives a test its own engine, with settings kept in a database file inside a directory that goes
 * away afterwards. The constructor opens the store, installs it and adds the event bus, so a
 * derived fixture's constructor can already use all three. Time moves when a test calls Frames,
 * which steps the engine on the calling thread.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/events/EventManager.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// An engine with the event bus in place, over a real settings store in a temporary data
// directory.
class GameFixture : public ::testing::Test {
protected:
    GameFixture()
        : store(OpenStore(dir)), installed(*store), engine(std::make_unique<engine::Engine>()) {
        engine->CreateObject("EventManager").AddComponent<MyUtilites::EventManager>();
    }
    // Destroys the engine while the log capture, the settings and the store still exist. By member
    // order alone the log capture would go before it.
    ~GameFixture() override { engine.reset(); }

    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            engine->Step(seconds);
    }

    // The order of these members matters: OpenStore reads dir while store is being built, and dir
    // is removed after store has gone.
    TempDir dir;
    std::unique_ptr<platform::SettingsStore> store;
    platform::ScopedSettings installed;
    std::unique_ptr<engine::Engine> engine;
    platform::LogCapture log;

private:
    static std::unique_ptr<platform::SettingsStore> OpenStore(const TempDir& where) {
        platform::Application::SetPersistentDataPath(where.Path());
        return platform::SettingsStore::Open(where.Path() / "settings.sqlite");
    }
};

}  // namespace testing_support
