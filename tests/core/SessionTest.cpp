#include <gtest/gtest.h>

#include "analytics/EventsAnalytics.h"
#include "content/LevelTemplate.h"
#include "core/saves/Saves.h"
#include "core/session/GameConfig.h"
#include "core/session/GameManager.h"
#include "core/session/Singleton.h"
#include "core/session/VersionController.h"
#include "platform/device/Application.h"
#include "platform/vendors/EventAnalyticsSdk.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::EventManager;
using MyUtilites::Saves::Saves;
using platform::vendors::EventAnalyticsSdk;

std::vector<std::string> ReportNames() {
    std::vector<std::string> names;
    for (const auto& report : EventAnalyticsSdk::Client().Reports())
        names.push_back(report.name);
    return names;
}

class SessionTest : public testing_support::GameFixture {
protected:
    SessionTest() {
        EventAnalyticsSdk::Client().Clear();
        engine->CreateObject("EventsAnalytics").AddComponent<EventsAnalytics>();
        auto& config = engine->CreateObject("GameConfig").AddComponent<GameConfig>();
        config._prefLevels = {content::LevelTemplate()};
    }

    GameManager& StartGame() {
        auto& manager = engine->CreateObject("GameManager").AddComponent<GameManager>();
        Frames(1);
        return manager;
    }

    std::vector<bool> Shown(const GameManager& manager) const {
        std::vector<bool> shown;
        for (const Land* land : manager.CurrentLevel()->_lands) {
            shown.push_back(land->GetGameObject().ActiveSelf());
        }
        return shown;
    }
};

// A stand-in for a plot's building manager: any component on the plot's object.
class BuildingManagerProbe : public engine::Component {};

TEST_F(SessionTest, StartShowsPlotsUpToTheSavedLevel) {
    store->SetInt("CurrentLevel", 1);
    GameManager& manager = StartGame();
    EXPECT_EQ(Shown(manager), (std::vector<bool>{true, true, false}));
    // Each shown plot's building manager wakes and starts its first phase, the foundation,
    // with its first step.
    EXPECT_EQ(ReportNames(), (std::vector<std::string>{
                                 "session_start", "level_started", "level_started", "phase_started",
                                 "phase_started", "phase_started", "phase_started"}));
}

TEST_F(SessionTest, FinishingTheLastPlotWrapsToZeroAndReportsThePlotId) {
    store->SetInt("CurrentLevel", 2);
    GameManager& manager = StartGame();
    Land* last = manager.CurrentLevel()->_lands[2];
    auto& probe = last->GetGameObject().AddComponent<BuildingManagerProbe>();
    EventManager::EmitEvent("ON_END_BUILD_MANAGER", probe);
    EXPECT_EQ(Saves::CurrentLevel().Value(), 0);
    const auto& report = EventAnalyticsSdk::Client().Reports().back();
    EXPECT_EQ(report.name, "level_completed");
    EXPECT_EQ(std::get<std::string>(report.params.at(0).second), last->ID());
}

TEST_F(SessionTest, NextLevelBecomesRestartWhichShowsTheNextPlot) {
    GameManager& manager = StartGame();
    std::vector<std::string> heard;
    struct Ear : engine::Component {
        std::vector<std::string>* heard = nullptr;
        void OnRestart(const MyUtilites::Payload&) { heard->push_back("restart"); }
    };
    auto& ear = engine->CreateObject("ear").AddComponent<Ear>();
    ear.heard = &heard;
    EventManager::StartListening("CLICK_TAP_TO_RESTART", MyUtilites::Listen(&ear, &Ear::OnRestart));

    Saves::CurrentLevel().SetValue(1);
    EventManager::EmitEvent("CLICK_TAP_TO_NEXT_LEVEL");
    EXPECT_EQ(heard, (std::vector<std::string>{"restart"}));
    EXPECT_EQ(Shown(manager), (std::vector<bool>{true, true, false}));
}

TEST_F(SessionTest, DebugLevelForcesTheSavedLevel) {
    auto& config = *GameConfig::Instance();
    engine::Prefab forced = content::LevelTemplate();
    auto build = forced.build;
    forced.build = [build](engine::GameObject& root) {
        build(root);
        root.GetComponent<Level>()->_debugLevel = 2;
    };
    config._prefLevels = {forced};
    GameManager& manager = StartGame();
    EXPECT_EQ(Saves::CurrentLevel().Value(), 2);
    EXPECT_EQ(Shown(manager), (std::vector<bool>{true, true, true}));
}

TEST_F(SessionTest, SecondGameManagerDestroysItself) {
    StartGame();
    engine::GameObject& second = engine->CreateObject("GameManager2");
    auto handle = second.GetHandle();
    second.AddComponent<GameManager>();
    EXPECT_FALSE(handle);
    const auto names = ReportNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "session_start"), 1);
}

TEST_F(SessionTest, VersionControllerReportsTheFirstSessionOnlyOnAFreshInstall) {
    engine->CreateObject("v1").AddComponent<VersionController>();
    EXPECT_EQ(Saves::ApplicationVersion().Value(), platform::Application::Version());
    EXPECT_EQ(ReportNames(), (std::vector<std::string>{"session_first"}));

    Saves::ApplicationVersion().SetValue("0.0.1-old");
    engine->CreateObject("v2").AddComponent<VersionController>();
    EXPECT_EQ(Saves::ApplicationVersion().Value(), platform::Application::Version());
    EXPECT_EQ(ReportNames().size(), 1u);
}

TEST_F(SessionTest, LandKeepsItsRoofColourAndRemembersTemplatesByName) {
    GameManager& manager = StartGame();
    Land& land = *manager.CurrentLevel()->_lands[0];
    EXPECT_EQ(land.LoadColorRoof(), glm::vec4(1.0f));
    land.SaveColorRoof({0.25f, 0.5f, 0.75f, 1.0f});
    EXPECT_EQ(land.LoadColorRoof(), glm::vec4(0.25f, 0.5f, 0.75f, 1.0f));

    GameConfig::Instance()->_objectCatalogue = {{"Window_A", [](engine::GameObject&) {}}};
    land.SavePref("WINDOW", GameConfig::Instance()->_objectCatalogue[0]);
    EXPECT_EQ(store->GetString(land.ID() + "WINDOW"), "Window_A");
    EXPECT_EQ(land.TryLoadPref("WINDOW"), &GameConfig::Instance()->_objectCatalogue[0]);
    store->SetString(land.ID() + "DOOR", "Gone");
    EXPECT_EQ(land.TryLoadPref("DOOR"), nullptr);
    EXPECT_EQ(land.TryLoadPref("NEVER"), nullptr);
}

class Vibro : public Singleton<Vibro> {};

TEST_F(SessionTest, SingletonIsFoundOrMadeAndTwoInTheSceneAreAnError) {
    engine->CreateObject("a").AddComponent<Vibro>();
    engine->CreateObject("b").AddComponent<Vibro>();
    Vibro& found = Vibro::Instance();
    EXPECT_EQ(found.GetGameObject().Name(), "a");
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "There is more than one Vibro in the scene."));
    engine->DestroyImmediate(found.GetGameObject());
    engine->DestroyImmediate(*engine->FindObject("b"));
    EXPECT_EQ(Vibro::Instance().GetGameObject().Name(), "Vibro");
}

}  // namespace
