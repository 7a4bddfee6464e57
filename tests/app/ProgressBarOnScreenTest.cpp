#include <gtest/gtest.h>

#include <string>

#include "app/PlayRun.h"
#include "core/events/EventManager.h"
#include "platform/engine/ui/ScreenPlacement.h"
#include "tests/support/TempDir.h"
#include "ui/progress/ProgressBar.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Counts the building managers' ends, so the run stops once the first plot is built.
class PlotEnds : public engine::Component {
public:
    void OnEnable() override {
        MyUtilites::EventManager::StartListening("ON_END_BUILD_MANAGER",
                                                 MyUtilites::Listen(this, &PlotEnds::OnEnd));
    }
    void OnEnd(const MyUtilites::Payload&) { ++ends; }
    int ends = 0;
};

// The built-in player builds the first plot in the real game, on a phone's portrait screen
// and on a wide one; in every frame the pouring bar shows, the whole of it lies on the
// screen.
class ProgressBarOnScreenTest : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(ProgressBarOnScreenTest, TheBarIsWholeOnTheScreenInEveryFrameOfAPlot) {
    testing_support::TempDir dir;
    app::PlayOptions options;
    options.headless = true;
    options.autoplay = true;
    options.dataDir = dir.Path();
    app::PlayRun run(options);
    engine::Engine& engine = run.GetEngine();
    const glm::ivec2 size = GetParam();
    engine.Cameras().GetScreen().SetSize(size.x, size.y);
    PlotEnds* ends = nullptr;
    int shownFrames = 0;
    for (int frame = 0; frame < 60 * 240 && (ends == nullptr || ends->ends == 0); ++frame) {
        engine.Step(kFrame);
        if (ends == nullptr && engine.FindObject("EventManager") != nullptr) {
            engine::GameObject& listener = engine.CreateObject("Plot Ends");
            engine.DontDestroyOnLoad(listener);
            ends = &listener.AddComponent<PlotEnds>();
        }
        const ProgressBar* bar = engine.FindObjectOfType<ProgressBar>();
        if (bar == nullptr) continue;
        ++shownFrames;
        const engine::Rect rect = engine::ScreenRectOf(bar->GetGameObject());
        ASSERT_GE(rect.min.x, 0.0f) << "frame " << frame;
        ASSERT_GE(rect.min.y, 0.0f) << "frame " << frame;
        ASSERT_LE(rect.max.x, static_cast<float>(size.x)) << "frame " << frame;
        ASSERT_LE(rect.max.y, static_cast<float>(size.y)) << "frame " << frame;
    }
    ASSERT_NE(ends, nullptr);
    EXPECT_EQ(ends->ends, 1) << "the plot was not finished in time";
    // Water, cement and the mix each pour for a while with the bar up.
    EXPECT_GT(shownFrames, 3 * 30);
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgressBarOnScreenTest,
                         ::testing::Values(glm::ivec2(540, 1170), glm::ivec2(1170, 540)));

}  // namespace
