#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "analytics/TypeEventID.h"
#include "app/Autoplayer.h"
#include "content/Scenes.h"
#include "content/plot/TutorHints.h"
#include "core/events/EventManager.h"
#include "core/phases/LivePhase.h"
#include "input/BaseGameCursor.h"
#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/LiveJob.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kIdleSeconds = 5.0f;
constexpr double kPlotSeconds = 300.0;

// What one job showed the player who waited at its start, then touched the screen, then
// played it through with the built-in player.
struct JobSeen {
    bool hintAfterIdle = false;
    bool hiddenByTouch = false;
    bool progress = false;
    float lowest = 1.0f;
    float highest = 0.0f;
    // Where the shown hint's hand first comes down, from the job's tool on the screen, in
    // pixels; negative when the job has no tool under the finger.
    float startFromTool = -1.0f;
};

// The job a phase is: its analytics name; "" for the steps of a job that are not jobs.
std::string JobOf(const BuildPhase& phase) {
    return std::string(kTypeEventIDKeys[static_cast<std::size_t>(phase._eventAnalitycsID)].second);
}

// The deepest live phase that is a job.
const BuildPhase* LiveJob() {
    const BuildPhase* job = nullptr;
    for (BuildPhase* phase = LiveTopPhase(); IsLivePhase(phase); phase = phase->CurrentNodePhase())
        if (!JobOf(*phase).empty()) job = phase;
    return job;
}

// The tool under the finger in the live job: its phase's cursor, or a live phase that is
// a tool itself; none for a job worked by hand.
const BaseGameCursor* LiveTool() {
    const auto* phase = LiveComponent<BuildPhaseCursor>();
    if (phase != nullptr && phase->_cursor != nullptr) return phase->_cursor;
    return LiveComponent<BaseGameCursor>();
}

// The first plot on a `size` screen, each job met as a newcomer meets it.
std::map<std::string, JobSeen> PlayFirstPlot(glm::ivec2 size) {
    testing_support::TempDir dir;
    platform::Application::SetPersistentDataPath(dir.Path());
    auto store = platform::SettingsStore::Open(dir.Path() / "settings.sqlite");
    platform::ScopedSettings installed(*store);
    std::map<std::string, JobSeen> seen;
    {
        engine::Engine engine;
        engine.Cameras().GetScreen().SetSize(size.x, size.y);
        bool plotBuilt = false;
        bool choosing = false;
        MyUtilites::EventManager::SetEmissionObserver(
            [&plotBuilt, &choosing](std::string_view name, const MyUtilites::Payload&) {
                plotBuilt = plotBuilt || name == "ON_END_BUILD_MANAGER";
                if (name == "SHOW_PANEL_UI_FOCUS") choosing = true;
                if (name == "HIDE_PANEL_UI_FOCUS") choosing = false;
            });
        content::RegisterScenes(engine, {});
        engine.LoadScene(content::kLoadingScene);
        std::optional<app::Autoplayer> player(std::in_place, engine, 0);
        const BuildPhase* current = nullptr;
        // Set when a job began while the player looked at the one before: it is met on the
        // frame it began.
        bool begunWhileLooking = false;
        while (!plotBuilt && engine.GetTime().TimeSinceStart() < kPlotSeconds) {
            if (!std::exchange(begunWhileLooking, false)) engine.Step(kFrame);
            const BuildPhase* job = LiveJob();
            if (job == nullptr) continue;
            JobSeen& record = seen[JobOf(*job)];
            const auto readProgress = [&record] {
                if (const IJobProgress* progress = testing_support::LiveJobProgress()) {
                    const float filled = progress->CurrentJobProgress().Filled();
                    record.progress = true;
                    record.lowest = std::min(record.lowest, filled);
                    record.highest = std::max(record.highest, filled);
                }
            };
            readProgress();
            if (job != current) {
                current = job;
                // A choice the job opens with is made first: the job's own hint waits for it.
                while (choosing && engine.GetTime().TimeSinceStart() < kPlotSeconds) {
                    engine.Step(kFrame);
                    readProgress();
                }
                // The player stops and looks, then touches where the hint points. A touch the
                // player had begun lands first, and is let go.
                player.reset();
                engine.Step(kFrame);
                readProgress();
                if (engine.GetInput().PointerHeld()) {
                    engine.GetInput().QueuePointerUp(engine.GetInput().PointerPosition());
                }
                // A job that ends while the player looks (it plays itself) is not touched:
                // the next one is met from its start.
                for (float t = 0.0f; t < kIdleSeconds && LiveJob() == job; t += kFrame) {
                    engine.Step(kFrame);
                    if (LiveJob() == job) readProgress();
                }
                if (LiveJob() != job) {
                    player.emplace(engine, 0);
                    begunWhileLooking = true;
                    continue;
                }
                const BaseTutor* hint = testing_support::ShownHint();
                record.hintAfterIdle = hint != nullptr;
                glm::vec2 at = glm::vec2(size) * 0.5f;
                const engine::Camera* camera = engine.Cameras().MainCamera();
                const auto* start = hint != nullptr
                                        ? hint->GetGameObject().GetComponent<content::HintStart>()
                                        : nullptr;
                if (start != nullptr && camera != nullptr) {
                    at = glm::vec2(camera->WorldToScreenPoint(start->WorldPoint()));
                    if (const BaseGameCursor* tool = LiveTool()) {
                        const glm::vec2 pixel(
                            camera->WorldToScreenPoint(tool->GetTransform().Position()));
                        record.startFromTool = glm::distance(at, pixel);
                    }
                }
                engine.GetInput().QueuePointerDown(at);
                engine.Step(kFrame);
                engine.Step(kFrame);
                record.hiddenByTouch = testing_support::ShownHint() == nullptr;
                engine.GetInput().QueuePointerUp(at);
                engine.Step(kFrame);
                player.emplace(engine, 0);
            }
        }
        MyUtilites::EventManager::SetEmissionObserver(nullptr);
    }
    store->Flush();
    return seen;
}

// A job of the first plot and what it must show a newcomer. The jobs that play themselves
// (the slab rising, the walls that close the house) and the menu of windows teach nothing.
struct JobCase {
    const char* job;
    bool hint;
    bool progress;
};

// The two phones' screens: a portrait phone and a tall one.
constexpr glm::ivec2 kScreens[] = {{540, 1170}, {1080, 2400}};
// The hand comes down on the tool: within this share of the screen's height of its middle
// (the hand rides just over a tool, which is drawn about it).
constexpr float kStartOnTool = 0.05f;

using Case = std::tuple<glm::ivec2, JobCase>;

class JobTeachingTest : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite() {
        for (const glm::ivec2 screen : kScreens)
            seen[screen.y] = PlayFirstPlot(screen);
    }
    static void TearDownTestSuite() { seen.clear(); }
    static inline std::map<int, std::map<std::string, JobSeen>> seen;
};

TEST_P(JobTeachingTest, IdleAtItsStartTheJobShowsItsHintATouchHidesItAndItsProgressFills) {
    const auto& [screen, c] = GetParam();
    const auto& jobs = seen[screen.y];
    const auto found = jobs.find(c.job);
    ASSERT_NE(found, jobs.end()) << c.job << " was never played";
    const JobSeen& job = found->second;
    if (c.progress) {
        ASSERT_TRUE(job.progress) << c.job << ": no progress display";
        EXPECT_EQ(job.lowest, 0.0f) << c.job;
        EXPECT_EQ(job.highest, 1.0f) << c.job;
    }
    if (!c.hint) return;
    EXPECT_TRUE(job.hintAfterIdle) << c.job << ": no hint after " << kIdleSeconds << " s";
    EXPECT_TRUE(job.hiddenByTouch) << c.job << ": the hint stays under the finger";
    EXPECT_LE(job.startFromTool, kStartOnTool * static_cast<float>(screen.y))
        << c.job << ": the hand comes down " << job.startFromTool << " px from the tool";
}

INSTANTIATE_TEST_SUITE_P(
    FirstPlot, JobTeachingTest,
    ::testing::Combine(
        ::testing::ValuesIn(kScreens),
        ::testing::Values(JobCase{"water", true, false}, JobCase{"cement", true, false},
                          JobCase{"mixer", true, false}, JobCase{"wall_1", true, true},
                          JobCase{"roof", true, true}, JobCase{"roof_paint", true, true},
                          JobCase{"fence", true, true}, JobCase{"side_walk", true, true},
                          JobCase{"grass", true, true}, JobCase{"tree", true, true},
                          JobCase{"interior_1", true, true})),
    [](const ::testing::TestParamInfo<Case>& param) {
        const glm::ivec2 screen = std::get<0>(param.param);
        return std::string(std::get<1>(param.param).job) + "_" + std::to_string(screen.x) + "x" +
               std::to_string(screen.y);
    });

}  // namespace
