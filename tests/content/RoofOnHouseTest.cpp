#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "content/PlotPhases.h"
#include "content/plot/HousePlan.h"
#include "core/phases/BuildingManager.h"
#include "core/session/Land.h"
#include "platform/engine/Engine.h"
#include "platform/engine/render/MeshRenderer.h"

namespace content {
namespace {

// The box round every look under `root` whose name starts with `prefix`, in plot space.
engine::Bounds LooksBounds(const engine::GameObject& plot, const engine::GameObject& root,
                           const std::string& prefix) {
    engine::Bounds all{glm::vec3(std::numeric_limits<float>::max()),
                       glm::vec3(std::numeric_limits<float>::lowest())};
    for (const engine::MeshRenderer* look :
         root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (look->GetGameObject().Name().rfind(prefix, 0) != 0) continue;
        const engine::Bounds world = look->WorldBounds();
        for (const glm::vec3& corner : {world.min, world.max}) {
            const glm::vec3 local = plot.GetTransform().InverseTransformPoint(corner);
            all.min = glm::min(all.min, local);
            all.max = glm::max(all.max, local);
        }
    }
    return all;
}

// Each plot of the street builds its roof for its own house: built whole, as a restored plot
// shows it, it sits on the walls and overhangs them a little on every side.
class RoofOnHouseTest : public ::testing::TestWithParam<int> {
protected:
    engine::Engine engine;
};

TEST_P(RoofOnHouseTest, TheRoofRestsOnTheWallsAndOverhangsThemALittle) {
    const int variant = GetParam();
    engine::GameObject& plot = engine.CreateObject("Plot");
    plot.SetActive(false);
    plot.AddComponent<Land>();
    plot.AddComponent<BuildingManager>();
    BuildPlotPhases(plot, variant);
    const engine::Transform* roof = plot.GetTransform().Find("Props/Roof");
    ASSERT_NE(roof, nullptr);
    const HousePlan& plan = HousePlanOf(variant);
    const glm::vec2 half = plan.size * 0.5f;
    const float wallTop = plan.WallTop();

    // The joists lie on the walls' top, within the walls; the gables stand on the side walls.
    const engine::Bounds joists = LooksBounds(plot, roof->GetGameObject(), "Joist");
    EXPECT_NEAR(joists.min.y, wallTop, 0.01f);
    EXPECT_NEAR(joists.max.z - joists.min.z, plan.size.y, 0.01f);
    EXPECT_LE(joists.max.x, half.x);
    const engine::Bounds gables = LooksBounds(plot, roof->GetGameObject(), "Gable");
    EXPECT_NEAR(gables.min.y, wallTop, 0.01f);
    EXPECT_NEAR(gables.min.x, -half.x, 0.01f);
    EXPECT_NEAR(gables.max.x, half.x, 0.01f);

    // The whole roof reaches past the walls, and its eaves hang a little below their top.
    const engine::Bounds whole = LooksBounds(plot, roof->GetGameObject(), "");
    for (int axis : {0, 1}) {
        const int along = axis == 0 ? 0 : 2;
        EXPECT_GT(-whole.min[along] - half[axis], 0.2f) << "axis " << along;
        EXPECT_LT(-whole.min[along] - half[axis], 0.6f) << "axis " << along;
        EXPECT_GT(whole.max[along] - half[axis], 0.2f) << "axis " << along;
        EXPECT_LT(whole.max[along] - half[axis], 0.6f) << "axis " << along;
    }
    EXPECT_LT(whole.min.y, wallTop);
    EXPECT_GT(whole.min.y, wallTop - 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Street, RoofOnHouseTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace content
