#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/Scenes.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/ReadTrace.h"
#include "tests/support/RunGame.h"
#include "tests/support/StreetTimes.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::RunGame;

// Each id is the prefix of its plot's store keys, so the first one's lawn flag is
// "land_cottageLAWN".
constexpr const char* kPlots[] = {"land_cottage", "land_villa", "land_manor"};

using testing_support::kFirstPlotRunSeconds;
using testing_support::kStreetRunSeconds;

// The built-in player gardening a whole street, choosing the third tree each time (the
// blossom), in one headless run.
class GardenRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = std::make_unique<testing_support::TempDir>();
        const auto trace = dir->Path() / "trace.jsonl";
        const auto run = RunGame("--headless --autoplay --autoplay-choice 2 --seconds " +
                                 std::to_string(kStreetRunSeconds) + " --data-dir " + DataDir() +
                                 " --trace " + trace.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (const auto& line : testing_support::ReadTrace(trace)) {
            if (line.value("analytics", "") == "phase_finished")
                finished.insert(line["params"].value("phase_id", ""));
        }
        stored = nlohmann::json::parse(RunGame("store dump --data-dir " + DataDir()).output);
    }
    static void TearDownTestSuite() { dir.reset(); }
    static std::string DataDir() { return (dir->Path() / "data").string(); }

    static inline std::unique_ptr<testing_support::TempDir> dir;
    static inline std::set<std::string> finished;
    static inline nlohmann::json stored;
};

TEST_F(GardenRunTest, EveryPlotMowsItsLawnAndPlantsItsTree) {
    EXPECT_TRUE(finished.contains("grass"));
    EXPECT_TRUE(finished.contains("tree"));
    for (const char* plot : kPlots) {
        // A missing key reads as 0 and fails just like a flag that was never set.
        EXPECT_EQ(stored.value(std::string(plot) + "LAWN", 0), 1) << plot;
        EXPECT_EQ(stored.value(std::string(plot) + "TREE", 0), 1) << plot;
        EXPECT_EQ(stored.value(std::string(plot) + "TREE_CHOSEN", ""), "Tree Blossom") << plot;
    }
}

TEST(GardenRelaunchTest, ARelaunchShowsTheTreeChosen) {
    // The first plot built with the blossom chosen, then the game started again on what it
    // stored, stepped in this process to read its scene.
    testing_support::TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    const auto run = RunGame("--headless --autoplay --autoplay-choice 2 --seconds " +
                             std::to_string(kFirstPlotRunSeconds) + " --data-dir " + data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    platform::Application::SetPersistentDataPath(data);
    auto store = platform::SettingsStore::Open(std::filesystem::path(data) / "settings.sqlite");
    platform::ScopedSettings installed(*store);
    engine::Engine engine;
    content::RegisterScenes(engine, {});
    engine.LoadScene(content::kLoadingScene);
    const engine::GameObject* plot = nullptr;
    while (engine.GetTime().TimeSinceStart() < 10.0 &&
           (plot == nullptr || !plot->ActiveInHierarchy())) {
        engine.Step(1.0f / 60.0f);
        plot = engine.FindObject("land_cottage");
    }
    ASSERT_NE(plot, nullptr);
    engine.Step(1.0f / 60.0f);  // the restored look takes its place in the plot's first frame
    engine.Step(1.0f / 60.0f);
    const engine::Transform* planted = plot->GetTransform().Find("Props/Planted Tree");
    ASSERT_NE(planted, nullptr);
    EXPECT_TRUE(planted->GetGameObject().ActiveInHierarchy());
    std::map<std::string, bool> shown;
    for (const engine::Transform* tree : planted->Children())
        shown[tree->GetGameObject().Name()] = tree->GetGameObject().ActiveSelf();
    EXPECT_EQ(shown, (std::map<std::string, bool>{{"Tree Apple", false}, {"Tree Blossom", true}}));
}

}  // namespace
