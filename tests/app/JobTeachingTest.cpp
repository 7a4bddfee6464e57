#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "analytics/TypeEventID.h"
#include "app/Autoplayer.h"
#include "content/Scenes.h"
#include "core/events/EventManager.h"
#include "core/phases/LivePhase.h"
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

// The first plot, each job met as a newcomer meets it.
std::map<std::string, JobSeen> PlayFirstPlot() {
    testing_support::TempDir dir;
    platform::Application::SetPersistentDataPath(dir.Path());
    auto store = platform::SettingsStore::Open(dir.Path() / "settings.sqlite");
    platform::ScopedSettings installed(*store);
    std::map<std::string, JobSeen> seen;
    {
        engine::Engine engine;
        engine.Cameras().GetScreen().SetSize(540, 1170);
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
                glm::vec2 at(270.0f, 585.0f);
                const engine::Camera* camera = engine.Cameras().MainCamera();
                if (hint != nullptr && camera != nullptr) {
                    at = glm::vec2(camera->WorldToScreenPoint(hint->GetTransform().Position()));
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

class JobTeachingTest : public ::testing::TestWithParam<JobCase> {
protected:
    static void SetUpTestSuite() {
        seen = std::make_unique<std::map<std::string, JobSeen>>(PlayFirstPlot());
    }
    static void TearDownTestSuite() { seen.reset(); }
    static std::unique_ptr<std::map<std::string, JobSeen>> seen;
};

std::unique_ptr<std::map<std::string, JobSeen>> JobTeachingTest::seen;

TEST_P(JobTeachingTest, IdleAtItsStartTheJobShowsItsHintATouchHidesItAndItsProgressFills) {
    const JobCase& c = GetParam();
    const auto found = seen->find(c.job);
    ASSERT_NE(found, seen->end()) << c.job << " was never played";
    const JobSeen& job = found->second;
    if (c.progress) {
        ASSERT_TRUE(job.progress) << c.job << ": no progress display";
        EXPECT_EQ(job.lowest, 0.0f) << c.job;
        EXPECT_EQ(job.highest, 1.0f) << c.job;
    }
    if (!c.hint) return;
    EXPECT_TRUE(job.hintAfterIdle) << c.job << ": no hint after " << kIdleSeconds << " s";
    EXPECT_TRUE(job.hiddenByTouch) << c.job << ": the hint stays under the finger";
}

INSTANTIATE_TEST_SUITE_P(
    FirstPlot, JobTeachingTest,
    ::testing::Values(JobCase{"water", true, false}, JobCase{"cement", true, false},
                      JobCase{"mixer", true, false}, JobCase{"wall_1", true, true},
                      JobCase{"roof", true, true}, JobCase{"roof_paint", true, true},
                      JobCase{"fence", true, true}, JobCase{"side_walk", true, true},
                      JobCase{"grass", true, true}, JobCase{"tree", true, true},
                      JobCase{"interior_1", true, true}),
    [](const ::testing::TestParamInfo<JobCase>& c) { return std::string(c.param.job); });

}  // namespace
