#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "analytics/EventsAnalytics.h"
#include "content/LevelTemplate.h"
#include "core/cameras/CameraManager.h"
#include "core/phases/BuildingManager.h"
#include "core/saves/Saves.h"
#include "core/session/GameConfig.h"
#include "core/session/GameManager.h"
#include "core/session/VersionController.h"
#include "core/singletons/Singleton.h"
#include "core/singletons/SingletonPersistent.h"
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
        engine->CreateObject("EventsAnalytics").AddComponent<EventsAnalytics>();
        auto& config = engine->CreateObject("GameConfig").AddComponent<GameConfig>();
        config._prefLevels = {content::LevelTemplate()};
    }

    GameManager& StartGame() {
        auto& manager = engine->CreateObject("GameManager").AddComponent<GameManager>();
        // The level and its first reports are there only after a frame has run.
        Frames(1);
        return manager;
    }

    // One flag per plot in street order. ActiveSelf gives the plot's own switch, whatever the
    // state of its parents.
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
    // with its first step; only the plot being built starts a level.
    EXPECT_EQ(ReportNames(),
              (std::vector<std::string>{"session_start", "level_started", "phase_started",
                                        "phase_started", "phase_started", "phase_started"}));
    // Report 1 is level_started, and its first parameter is the ID of the plot being built, here
    // the one at index 1.
    EXPECT_EQ(std::get<std::string>(EventAnalyticsSdk::Client().Reports()[1].params.at(0).second),
              "land_villa");
}

TEST_F(SessionTest, OnlyThePlotBeingBuiltEndsItsLevel) {
    store->SetInt("CurrentLevel", 1);
    GameManager& manager = StartGame();
    // A plot before it (one that wakes with a phase to redo) and one after it.
    for (int plot : {0, 2}) {
        auto& other = manager.CurrentLevel()->_lands[static_cast<size_t>(plot)]->GetGameObject();
        // Both events carry the plot's own BuildingManager, which tells the level whose start or
        // end it is. With level 1 being built, plots 0 and 2 must change nothing.
        EventManager::EmitEvent("ON_START_BUILD_MANAGER", *other.GetComponent<BuildingManager>());
        EventManager::EmitEvent("ON_END_BUILD_MANAGER", *other.GetComponent<BuildingManager>());
        EXPECT_EQ(Saves::CurrentLevel().Value(), 1) << plot;
    }
    const auto names = ReportNames();
    // The single level_started comes from StartGame, for plot 1.
    EXPECT_EQ(std::count(names.begin(), names.end(), "level_started"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "level_completed"), 0);
}

TEST_F(SessionTest, FinishingTheLastPlotWrapsToZeroAndReportsThePlotId) {
    store->SetInt("CurrentLevel", 2);
    GameManager& manager = StartGame();
    Land* last = manager.CurrentLevel()->_lands[2];
    // The level is sent a component that is not a BuildingManager, so it has to find the plot
    // through the component's object.
    auto& probe = last->GetGameObject().AddComponent<BuildingManagerProbe>();
    EventManager::EmitEvent("ON_END_BUILD_MANAGER", probe);
    // Plot 2 is the last of three, so the level goes back to 0 rather than on to 3.
    EXPECT_EQ(Saves::CurrentLevel().Value(), 0);
    const auto& report = EventAnalyticsSdk::Client().Reports().back();
    EXPECT_EQ(report.name, "level_completed");
    EXPECT_EQ(std::get<std::string>(report.params.at(0).second), last->ID());
}

TEST_F(SessionTest, AFinishedStreetIsShownWholeThenBuiltAnew) {
    // Made before the game starts, since the end of the street switches this manager to the
    // street's own view.
    auto& cameras = engine->CreateObject("CameraManager").AddComponent<CameraManager>();
    store->SetInt("CurrentLevel", 2);
    GameManager& manager = StartGame();
    Level* finished = manager.CurrentLevel();
    auto& last = *finished->_lands[2]->GetComponent<BuildingManager>();
    EventManager::EmitEvent("ON_END_BUILD_MANAGER", last);
    EXPECT_EQ(Saves::CurrentLevel().Value(), 0);
    EXPECT_EQ(Saves::CurrentStreet().Value(), 1);
    // The finished street stays in place until the player taps, with all its plots visible and the
    // camera on the whole street.
    EXPECT_EQ(cameras.Camera(), finished->_streetView);
    EXPECT_EQ(Shown(manager), (std::vector<bool>{true, true, true}));
    // The finished street can end nothing more.
    EventManager::EmitEvent("ON_END_BUILD_MANAGER", last);
    EXPECT_EQ(Saves::CurrentStreet().Value(), 1);

    // Drops the first street's reports, so that index 0 below is the first one of the new street.
    EventAnalyticsSdk::Client().Clear();
    EventManager::EmitEvent("CLICK_TAP_TO_NEXT_LEVEL");
    Frames(1);
    // The old level may be gone by now, so only its address is compared.
    ASSERT_NE(manager.CurrentLevel(), finished);
    EXPECT_EQ(manager.CurrentLevel()->Street(), 1);
    EXPECT_EQ(Shown(manager), (std::vector<bool>{true, false, false}));
    // Its plots are new ones, under keys of their own: the first starts its foundation.
    EXPECT_EQ(manager.CurrentLevel()->_lands[0]->ID(), "land_cottage#2");
    const auto names = ReportNames();
    EXPECT_EQ(names.at(0), "level_started");
    EXPECT_NE(std::find(names.begin(), names.end(), "phase_started"), names.end());
    EXPECT_EQ(std::get<std::string>(EventAnalyticsSdk::Client().Reports()[0].params.at(0).second),
              "land_cottage#2");
}

void CollectTree(engine::GameObject& object,
                 std::vector<engine::Handle<engine::GameObject>>& into) {
    into.push_back(object.GetHandle());
    for (engine::Transform* child : object.GetTransform().Children())
        CollectTree(child->GetGameObject(), into);
}

// The old street's objects are gone before the first object of the street built anew is
// made, so that no frame holds both.
TEST_F(SessionTest, AStreetBuiltAnewIsBuiltOnceTheOldStreetIsGone) {
    auto& config = *engine->FindObjectOfType<GameConfig>();
    std::vector<engine::Handle<engine::GameObject>> oldStreet;
    std::ptrdiff_t liveWhenNewBegan = -1;
    config._prefLevels.front().build =
        [&, build = config._prefLevels.front().build](engine::GameObject& root) {
            if (!oldStreet.empty()) {
                liveWhenNewBegan =
                    std::count_if(oldStreet.begin(), oldStreet.end(),
                                  [](const auto& object) { return object.Get() != nullptr; });
            }
            build(root);
        };
    store->SetInt("CurrentLevel", 2);
    GameManager& manager = StartGame();
    Level* finished = manager.CurrentLevel();
    CollectTree(finished->GetGameObject(), oldStreet);
    ASSERT_GT(oldStreet.size(), 100u);

    EventManager::EmitEvent("ON_END_BUILD_MANAGER",
                            *finished->_lands[2]->GetComponent<BuildingManager>());
    EventManager::EmitEvent("CLICK_TAP_TO_NEXT_LEVEL");
    ASSERT_NE(manager.CurrentLevel(), finished);
    EXPECT_EQ(liveWhenNewBegan, 0);
}

// The last street number is counted wide in its plots' ids, and the street after it starts
// the count again at 1 instead of overflowing.
TEST_F(SessionTest, TheStreetAfterTheLastNumberIsCountedFromOneAgain) {
    store->SetInt("CurrentStreet", std::numeric_limits<int32_t>::max());
    store->SetInt("CurrentLevel", 2);
    GameManager& manager = StartGame();
    Level* last = manager.CurrentLevel();
    EXPECT_EQ(last->_lands[2]->ID(), "land_manor#2147483648");
    EventManager::EmitEvent("ON_END_BUILD_MANAGER",
                            *last->_lands[2]->GetComponent<BuildingManager>());
    EXPECT_EQ(Saves::CurrentStreet().Value(), 1);
    EXPECT_EQ(Saves::CurrentLevel().Value(), 0);
    EventManager::EmitEvent("CLICK_TAP_TO_NEXT_LEVEL");
    Frames(1);
    EXPECT_EQ(manager.CurrentLevel()->_lands[0]->ID(), "land_cottage#2");
}

// A street's plots keep their keys while the street is built and while the next one is;
// older streets' keys go as a level wakes, so the store does not grow by every street.
TEST_F(SessionTest, AStreetForgetsTheKeysOfStreetsFinishedBeforeThePreviousOne) {
    store->SetInt("CurrentStreet", 4);  // its plots' ids end in "#5"
    const std::vector<std::string> kept = {
        "land_cottageFOUNDATION",     // the first street, whose keys older installs share
        "land_cottage#4FOUNDATION",   // the previous street
        "land_villa#4COLOR_ROOF",     // the previous street
        "land_cottage#5FOUNDATION",   // this street
        "land_cottage#12FOUNDATION",  // not one before this street
        "land_cottagey#2FOUNDATION",  // another id
        "CurrentLevel",
    };
    const std::vector<std::string> forgotten = {"land_cottage#2FOUNDATION", "land_villa#3ROOF",
                                                "land_manor#2WINDOW_0"};
    for (const auto& key : kept)
        store->SetInt(key, 1);
    for (const auto& key : forgotten)
        store->SetInt(key, 1);
    StartGame();
    for (const auto& key : kept)
        EXPECT_TRUE(store->HasKey(key)) << key;
    for (const auto& key : forgotten)
        EXPECT_FALSE(store->HasKey(key)) << key;
}

// The store keys of every top-level phase of each plot of the game's street.
std::vector<std::vector<std::string>> TopLevelKeys(engine::Engine& engine) {
    // Builds a spare street just to read its keys, and destroys it before returning so that it is
    // not left in the scene when a game starts.
    engine::GameObject& level = engine.Instantiate(content::LevelTemplate());
    std::vector<std::vector<std::string>> keys;
    for (const Land* land : level.GetComponent<Level>()->_lands) {
        keys.emplace_back();
        for (BuildPhase* phase : land->GetComponent<BuildingManager>()->_phases) {
            SaverPhase* saver = phase->CompleteSaverPhase();
            // Init comes before Key is read. A phase without a saver gets an empty key, which the
            // caller can detect.
            if (saver != nullptr) saver->Init();
            keys.back().push_back(saver != nullptr ? saver->Key() : std::string());
        }
    }
    engine.DestroyImmediate(level);
    return keys;
}

TEST_F(SessionTest, EveryTopLevelPhaseOfEveryPlotIsSavedUnderAKeyOfItsOwn) {
    const auto keys = TopLevelKeys(*engine);
    ASSERT_FALSE(keys.empty());
    // One set for all plots, so a key shared by two plots is caught as well as one repeated within
    // a plot.
    std::set<std::string> seen;
    for (const auto& plot : keys) {
        EXPECT_FALSE(plot.empty());
        for (const std::string& key : plot) {
            // Unsaved, a finished plot would start the phase again on the next launch.
            EXPECT_FALSE(key.empty());
            EXPECT_TRUE(seen.insert(key).second) << key << " is saved twice";
        }
    }
}

TEST_F(SessionTest, ALaunchMovesPastAPlotFinishedWhenTheGameStopped) {
    const auto keys = TopLevelKeys(*engine);
    struct Case {
        const char* stoppedAt;
        int savedLevel;
        std::vector<int> finishedPlots;
        int street;
        int level;
        // The plot's report goes to the disk with the move: a stop before it kept neither,
        // and the launch makes it. Earlier builds' states had theirs made.
        int completionsReported;
    };
    for (const Case& c : {
             // Between the plot's last flag and the level moving on.
             Case{"plot end", 1, {0, 1}, 0, 2, 1},
             // Between the level number going back and the street number moving on.
             Case{"street end", 0, {0, 1, 2}, 1, 0, 0},
             // An earlier build wrote the number past the last plot before wrapping it.
             Case{"past the last plot", 3, {0, 1, 2}, 1, 0, 0},
         }) {
        for (const auto& plot : keys) {
            for (const std::string& key : plot)
                store->DeleteKey(key);
        }
        EventAnalyticsSdk::Client().Clear();
        Saves::CurrentStreet().SetValue(0);
        Saves::CurrentLevel().SetValue(c.savedLevel);
        for (int plot : c.finishedPlots) {
            for (const std::string& key : keys[static_cast<size_t>(plot)])
                store->SetInt(key, 1);
        }
        GameManager& manager = StartGame();
        Frames(1);
        EXPECT_EQ(Saves::CurrentStreet().Value(), c.street) << c.stoppedAt;
        EXPECT_EQ(Saves::CurrentLevel().Value(), c.level) << c.stoppedAt;
        ASSERT_NE(manager.CurrentLevel(), nullptr);
        EXPECT_EQ(manager.CurrentLevel()->PlotBeingBuilt()->GetGameObject().ActiveSelf(), true)
            << c.stoppedAt;
        const auto names = ReportNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "level_started"), 1) << c.stoppedAt;
        EXPECT_EQ(std::count(names.begin(), names.end(), "level_completed"), c.completionsReported)
            << c.stoppedAt;
        engine->DestroyImmediate(manager.CurrentLevel()->GetGameObject());
        engine->DestroyImmediate(manager.GetGameObject());
    }
}

TEST_F(SessionTest, NextLevelBecomesRestartWhichShowsTheNextPlot) {
    GameManager& manager = StartGame();
    std::vector<std::string> heard;
    // A local component that writes to the test's own list, so its pointer must be set before any
    // event is sent.
    struct Ear : engine::Component {
        std::vector<std::string>* heard = nullptr;
        void OnRestart(const MyUtilites::Payload&) { heard->push_back("restart"); }
    };
    auto& ear = engine->CreateObject("ear").AddComponent<Ear>();
    ear.heard = &heard;
    EventManager::StartListening("CLICK_TAP_TO_RESTART", MyUtilites::Listen(&ear, &Ear::OnRestart));

    // Plot 1 is due and the street is not finished, so the tap for the next level is passed on as
    // a restart within the same street. That shows the second plot at once, without a frame.
    Saves::CurrentLevel().SetValue(1);
    EventManager::EmitEvent("CLICK_TAP_TO_NEXT_LEVEL");
    EXPECT_EQ(heard, (std::vector<std::string>{"restart"}));
    EXPECT_EQ(Shown(manager), (std::vector<bool>{true, true, false}));
}

TEST_F(SessionTest, DebugLevelForcesTheSavedLevel) {
    auto& config = *GameConfig::Instance();
    engine::Prefab forced = content::LevelTemplate();
    // Copied out first, because forced.build is replaced next and the new builder still has to
    // call the template's own.
    auto build = forced.build;
    forced.build = [build](engine::GameObject& root) {
        build(root);
        // Set while the prefab is built, so the level finds it in place when it wakes.
        root.GetComponent<Level>()->_debugLevel = 2;
    };
    config._prefLevels = {forced};
    GameManager& manager = StartGame();
    // Nothing was saved, so the level would have been 0; the forced 2 is also written to the saved
    // value.
    EXPECT_EQ(Saves::CurrentLevel().Value(), 2);
    EXPECT_EQ(Shown(manager), (std::vector<bool>{true, true, true}));
}

TEST_F(SessionTest, SecondGameManagerDestroysItself) {
    StartGame();
    engine::GameObject& second = engine->CreateObject("GameManager2");
    // The second manager destroys its object during AddComponent, so from then on only the handle
    // may be used.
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

    // Stands for an install that has run before with another version. The number is brought up to
    // date, but no second session_first is sent.
    Saves::ApplicationVersion().SetValue("0.0.1-old");
    engine->CreateObject("v2").AddComponent<VersionController>();
    EXPECT_EQ(Saves::ApplicationVersion().Value(), platform::Application::Version());
    EXPECT_EQ(ReportNames().size(), 1u);
}

TEST_F(SessionTest, LandKeepsItsRoofColourAndRemembersTemplatesByName) {
    GameManager& manager = StartGame();
    Land& land = *manager.CurrentLevel()->_lands[0];
    // White is what a plot without a saved colour gives.
    EXPECT_EQ(land.LoadColorRoof(), glm::vec4(1.0f));
    // These fractions are exact in binary, so the comparison after loading can be exact.
    land.SaveColorRoof({0.25f, 0.5f, 0.75f, 1.0f});
    EXPECT_EQ(land.LoadColorRoof(), glm::vec4(0.25f, 0.5f, 0.75f, 1.0f));

    GameConfig::Instance()->_objectCatalogue = {{"Window_A", [](engine::GameObject&) {}}};
    land.SavePref("WINDOW", GameConfig::Instance()->_objectCatalogue[0]);
    EXPECT_EQ(store->GetString(land.ID() + "WINDOW"), "Window_A");
    // The result points into the catalogue itself, so it is valid only as long as the catalogue is
    // not replaced or resized.
    EXPECT_EQ(land.TryLoadPref("WINDOW"), &GameConfig::Instance()->_objectCatalogue[0]);
    // A saved name that the catalogue no longer has gives null, just as a slot that was never
    // saved does.
    store->SetString(land.ID() + "DOOR", "Gone");
    EXPECT_EQ(land.TryLoadPref("DOOR"), nullptr);
    EXPECT_EQ(land.TryLoadPref("NEVER"), nullptr);
}

class Vibro : public Singleton<Vibro> {};

TEST_F(SessionTest, SingletonIsFoundOrMadeAndTwoInTheSceneAreAnError) {
    engine->CreateObject("a").AddComponent<Vibro>();
    engine->CreateObject("b").AddComponent<Vibro>();
    // With two in the scene the lookup does not fail: it logs the error and returns one of them,
    // here the first made.
    Vibro& found = Vibro::Instance();
    EXPECT_EQ(found.GetGameObject().Name(), "a");
    EXPECT_TRUE(
        log.Contains(platform::LogLevel::Error, "There is more than one Vibro in the scene."));
    engine->DestroyImmediate(found.GetGameObject());
    engine->DestroyImmediate(*engine->FindObject("b"));
    // With both destroyed, Instance must not return the one it found earlier; it makes a new
    // object named after the type.
    EXPECT_EQ(Vibro::Instance().GetGameObject().Name(), "Vibro");
}

// A persistent service with clean-up of its own, as the SDK's bridge has.
class Bridge : public SingletonPersistent<Bridge> {
public:
    inline static int released = 0;

protected:
    void OnRelease() override { ++released; }
};

TEST_F(SessionTest, APersistentSingletonWithItsOwnCleanUpIsLetGoWhenDestroyed) {
    Bridge::released = 0;
    engine::GameObject& first = engine->CreateObject("first");
    first.AddComponent<Bridge>();
    engine->CreateObject("second").AddComponent<Bridge>();
    Frames(1);
    EXPECT_EQ(Bridge::Instance(), first.GetComponent<Bridge>());
    EXPECT_EQ(Bridge::released, 1) << "the second, destroyed at once, cleaned up too";
    engine->DestroyImmediate(first);
    EXPECT_EQ(Bridge::released, 2);
    EXPECT_EQ(Bridge::Instance(), nullptr) << "a later engine must not find the destroyed one";
}

}  // namespace
