#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/Autoplayer.h"
#include "core/phases/LivePhase.h"
#include "tests/support/JobScene.h"
#include "tests/support/LiveJob.h"

namespace {

using testing_support::JobScene;
using testing_support::kPhone;

// What the progress display showed while a phase was the deepest live one.
struct Shown {
    bool any = false;
    float lowest = 1.0f;
    float highest = 0.0f;
};

// The built-in player plays from a test scene's first job until `until` starts; each phase
// met on the way, by its object's name, with the progress shown while it ran.
std::map<std::string, Shown> PlayUntil(const char* phase, const std::string& until) {
    JobScene scene(phase, kPhone);
    std::map<std::string, Shown> seen;
    if (!scene.Started()) return seen;
    app::Autoplayer player(scene.Engine(), 0);
    scene.Until(
        [&seen, &until] {
            const BuildPhase* live = DeepestLivePhase();
            if (live == nullptr) return false;
            const std::string name = live->GetGameObject().Name();
            if (name == until) return true;
            Shown& shown = seen[name];
            if (const IJobProgress* progress = testing_support::LiveJobProgress()) {
                const float filled = progress->CurrentJobProgress().Filled();
                shown.any = true;
                shown.lowest = std::min(shown.lowest, filled);
                shown.highest = std::max(shown.highest, filled);
            }
            return false;
        },
        90.0f);
    return seen;
}

// The phases that play themselves or are a pick show how far they are too: the slab's bar
// fills as it rises, the trowel's pick is a step still to take, and the windows count the
// pick and each piece flying in, full as the last one comes.
TEST(ChoiceProgressTest, TheSlabAndTheChoicesShowHowFarTheyAre) {
    const auto slab = PlayUntil("floor_house", "House");
    ASSERT_TRUE(slab.contains("Slab"));
    EXPECT_TRUE(slab.at("Slab").any) << "the slab shows no progress";
    EXPECT_LT(slab.at("Slab").lowest, 0.1f);
    EXPECT_GT(slab.at("Slab").highest, 0.9f);
    ASSERT_TRUE(slab.contains("Trowel Choice"));
    EXPECT_TRUE(slab.at("Trowel Choice").any) << "the trowel choice shows no progress";
    EXPECT_EQ(slab.at("Trowel Choice").lowest, 0.0f);

    const auto windows = PlayUntil("window_select", "Fence");
    ASSERT_TRUE(windows.contains("Windows And Doors"));
    const Shown& shown = windows.at("Windows And Doors");
    EXPECT_TRUE(shown.any) << "the windows show no progress";
    EXPECT_EQ(shown.lowest, 0.0f);
    EXPECT_EQ(shown.highest, 1.0f);
}

}  // namespace
