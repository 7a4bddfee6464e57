#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "app/Autoplayer.h"
#include "core/phases/LivePhase.h"
#include "garden/TileTree.h"
#include "garden/Tree.h"
#include "input/BaseGameCursor.h"
#include "input/CustomGameCursor.h"
#include "tests/support/JobScene.h"

namespace {

// A carried thing is under the finger when it moves on screen between these shares of the
// finger's own slide, along the slide.
constexpr float kLeast = 0.8f;
constexpr float kMost = 1.25f;

using testing_support::JobScene;
using testing_support::kPhone;
using testing_support::kTallPhone;
using testing_support::Screen;

// How much of a finger's slide a thing followed, along the slide.
float Followed(glm::vec2 moved, glm::vec2 by) {
    return glm::dot(moved, by) / glm::dot(by, by);
}

struct CarryCase {
    const char* phase;
    Screen screen;
};

std::string CaseName(const ::testing::TestParamInfo<CarryCase>& info) {
    return std::string(info.param.phase) + "_" + std::to_string(info.param.screen.width);
}

class CarriedThingTest : public ::testing::TestWithParam<CarryCase> {};

// The tool a cursor job carries (the furniture's ring, the tile cart, the garden tools) goes
// on screen as far as the finger slides, across the screen and up it, on either phone.
TEST_P(CarriedThingTest, FollowsTheFingerOneToOne) {
    const CarryCase c = GetParam();
    JobScene scene(c.phase, c.screen);
    ASSERT_TRUE(scene.Started()) << "no start panel";
    BaseGameCursor* cursor = nullptr;
    ASSERT_TRUE(scene.Until(
        [&cursor] {
            const auto* phase = LiveComponent<BuildPhaseCursor>();
            cursor = phase != nullptr ? phase->_cursor : nullptr;
            return cursor != nullptr && cursor->Handling();
        },
        20.0f))
        << c.phase << ": the tool never starts";
    // The view settles on the job, and the house opens for the furniture.
    scene.Seconds(4.0f);
    ASSERT_TRUE(cursor->Handling()) << c.phase;

    const auto* custom = dynamic_cast<const CustomGameCursor*>(cursor);
    ASSERT_NE(custom, nullptr) << c.phase;
    const engine::Transform& tool = cursor->GetTransform();
    // Slides toward the middle of the tool's area, so that no edge stops it.
    const glm::vec2 toward =
        scene.OnScreen(*custom->_anchorBoundsMouseController) - scene.OnScreen(tool);
    const glm::vec2 middle{0.5f * static_cast<float>(c.screen.width),
                           0.4f * static_cast<float>(c.screen.height)};
    const float across = 0.1f * static_cast<float>(c.screen.width) * (toward.x < 0 ? -1.0f : 1.0f);
    const float up = 0.05f * static_cast<float>(c.screen.height) * (toward.y < 0 ? -1.0f : 1.0f);
    for (const glm::vec2 by : {glm::vec2(across, 0.0f), glm::vec2(0.0f, up)}) {
        const float followed = Followed(scene.Slide(tool, middle, by), by);
        EXPECT_GE(followed, kLeast) << c.phase << " lags a slide of " << by.x << ", " << by.y;
        EXPECT_LE(followed, kMost)
            << c.phase << " runs ahead of a slide of " << by.x << ", " << by.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plot0, CarriedThingTest,
    ::testing::Values(CarryCase{"interior_1", kPhone}, CarryCase{"interior_1", kTallPhone},
                      CarryCase{"side_walk", kPhone}, CarryCase{"side_walk", kTallPhone},
                      CarryCase{"tree", kPhone}, CarryCase{"tree", kTallPhone}),
    CaseName);

class SaplingTest : public ::testing::TestWithParam<Screen> {};

// The sapling grabbed and drawn down goes down with the finger; let go early, it rises back
// to where it waits; drawn all the way, it is planted.
TEST_P(SaplingTest, GoesDownWithTheFingerAndRisesBackWhenLetGo) {
    const Screen screen = GetParam();
    JobScene scene("tree", screen);
    ASSERT_TRUE(scene.Started()) << "no start panel";
    TileTree* phase = nullptr;
    {
        app::Autoplayer player(scene.Engine(), 0);
        ASSERT_TRUE(scene.Until(
            [&phase] {
                phase = LiveComponent<TileTree>();
                return phase != nullptr && phase->Stage() == TileTree::TypeStage::TREE_DOWN;
            },
            60.0f))
            << "the sapling never waits to be planted";
    }
    if (scene.Input().PointerHeld()) scene.Input().QueuePointerUp(scene.Input().PointerPosition());
    // The grown-in sapling settles.
    scene.Seconds(1.0f);
    const Tree& tree = *phase->_tree;
    const engine::Transform& sapling = tree.GetTransform();
    const glm::vec3 waits = sapling.Position();
    const glm::vec2 grab =
        scene.OnScreen(sapling) + glm::vec2(0.0f, 0.02f * static_cast<float>(screen.height));
    const float drop = scene.OnScreen(sapling).y - scene.OnScreen(*tree._targetMove).y;
    ASSERT_GT(drop, 0.0f);

    const glm::vec2 half{0.0f, -0.5f * drop};
    const float followed = Followed(scene.Slide(sapling, grab, half), half);
    EXPECT_GE(followed, kLeast) << "the sapling lags the finger";
    EXPECT_LE(followed, kMost) << "the sapling runs ahead of the finger";
    scene.Seconds(0.5f);
    EXPECT_LT(glm::distance(sapling.Position(), waits), 1e-3f) << "let go, it stays down";
    EXPECT_EQ(phase->Stage(), TileTree::TypeStage::TREE_DOWN);

    scene.Slide(sapling, grab, {0.0f, -1.1f * drop});
    EXPECT_TRUE(
        scene.Until([phase] { return phase->Stage() == TileTree::TypeStage::TREE_GROW; }, 2.0f))
        << "drawn all the way down, the sapling is not planted";
}

INSTANTIATE_TEST_SUITE_P(Plot0, SaplingTest, ::testing::Values(kPhone, kTallPhone),
                         [](const auto& test) { return std::to_string(test.param.width); });

}  // namespace
