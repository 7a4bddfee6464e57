#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Autoplayer.h"
#include "app/PlayRun.h"
#include "content/InterfaceNames.h"
#include "content/TestScene.h"
#include "platform/engine/ui/Button.h"
#include "tests/support/LiveJob.h"
#include "tests/support/TempDir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A newcomer who does nothing this long at a job's start must see its hint.
constexpr float kIdleSeconds = 5.0f;
// The built-in player finishes any of these jobs well within this.
constexpr float kMostSeconds = 90.0f;

struct YardJob {
    const char* phase;  // the test scene's first job, by its analytics name
    int jobs;           // the jobs of that phase, each with its own progress and hint
};

// Each yard job of the first plot, from a test scene that lands in it: idle at its start,
// its hint shows; a touch hides it; the built-in player then finishes it, and its progress
// display goes from (nearly) empty to full.
class YardJobsTest : public ::testing::TestWithParam<YardJob> {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            run->GetEngine().Step(kFrame);
    }
    void Seconds(float seconds) { Step(static_cast<int>(seconds / kFrame)); }
    engine::Input& Input() { return run->GetEngine().GetInput(); }

    testing_support::TempDir dir;
    std::unique_ptr<app::PlayRun> run;
};

TEST_P(YardJobsTest, IdleShowsTheHintATouchHidesItAndTheProgressFillsToTheEnd) {
    const YardJob job = GetParam();
    app::PlayOptions options;
    options.headless = true;
    options.dataDir = dir.Path();
    options.testScene = app::TestSceneOptions{
        .plot = 0, .phase = job.phase, .store = content::PrepareTestScene(0, job.phase)};
    run = std::make_unique<app::PlayRun>(options);
    engine::Engine& engine = run->GetEngine();
    engine.Cameras().GetScreen().SetSize(540, 1170);

    engine::Button* start = nullptr;
    for (int frame = 0; frame < 60 * 20 && start == nullptr; ++frame) {
        Step();
        start = engine.Interface().FindButton(content::kTapToStartButton);
        if (start != nullptr && !start->GetGameObject().ActiveInHierarchy()) start = nullptr;
    }
    ASSERT_NE(start, nullptr) << "no start panel";
    const glm::vec2 tap = start->ScreenRect().Center();
    Input().QueuePointerDown(tap);
    Step();
    Input().QueuePointerUp(tap);
    Step();

    std::unique_ptr<app::Autoplayer> player;
    const IJobProgress* previous = nullptr;
    for (int done = 0; done < job.jobs; ++done) {
        const IJobProgress* progress = nullptr;
        for (int frame = 0; frame < 60 * 10 && progress == nullptr; ++frame) {
            Step();
            progress = testing_support::LiveJobProgress();
            if (progress == previous) progress = nullptr;
        }
        ASSERT_NE(progress, nullptr) << job.phase << " job " << done << " shows no progress";
        player.reset();
        const float first = progress->CurrentJobProgress().Filled();
        EXPECT_LT(first, 0.2f) << job.phase << " job " << done;

        Seconds(kIdleSeconds);
        const BaseTutor* hint = testing_support::ShownHint();
        ASSERT_NE(hint, nullptr) << job.phase << " job " << done << ": no hint after idling";
        Input().QueuePointerDown({270.0f, 300.0f});
        Step();
        EXPECT_FALSE(hint->Shown()) << job.phase << " job " << done << ": a touch leaves it";
        Input().QueuePointerUp({270.0f, 300.0f});
        Step();

        player = std::make_unique<app::Autoplayer>(engine, 0);
        float filled = first;
        float fullest = first;
        for (int frame = 0; frame < static_cast<int>(kMostSeconds / kFrame); ++frame) {
            Step();
            if (testing_support::LiveJobProgress() != progress) break;
            filled = progress->CurrentJobProgress().Filled();
            EXPECT_GE(filled, fullest - 1e-4f) << job.phase << " job " << done << " went back";
            fullest = std::max(fullest, filled);
        }
        EXPECT_EQ(testing_support::LiveJobProgress() == progress, false)
            << job.phase << " job " << done << " not finished";
        EXPECT_GE(fullest, 0.999f) << job.phase << " job " << done << " ended before full";
        previous = progress;
    }
}

INSTANTIATE_TEST_SUITE_P(Plot0, YardJobsTest,
                         ::testing::Values(YardJob{"fence", 1}, YardJob{"side_walk", 2},
                                           YardJob{"grass", 1}, YardJob{"tree", 1},
                                           YardJob{"interior_1", 1}),
                         [](const auto& test) { return std::string(test.param.phase); });

}  // namespace
