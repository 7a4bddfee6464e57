#include <gtest/gtest.h>

#include <string>

#include "content/PlotPhases.h"
#include "core/phases/BuildingManager.h"
#include "core/phases/SwitcherObject.h"
#include "core/session/Land.h"
#include "platform/engine/render/MeshRenderer.h"
#include "tests/support/GameFixture.h"

namespace content {
namespace {

// A plot restored with its walls done draws them once, as the merged model, and the bricks
// that built them are shown again when the finished look is undone.
class HouseWallsTest : public testing_support::GameFixture {
protected:
    engine::GameObject& Plot(int variant, const std::string& id) {
        engine::GameObject& plot = engine->CreateObject("Plot " + std::to_string(variant));
        plot.SetActive(false);
        plot.AddComponent<Land>()._id = id;
        plot.AddComponent<BuildingManager>();
        BuildPlotPhases(plot, variant);
        return plot;
    }

    // Renderers that draw under `root`: shown, enabled, and of what carries `tag` (or any).
    static int Drawn(const engine::GameObject& root, const std::string& tag = "") {
        int drawn = 0;
        for (const auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (!renderer->IsActiveAndEnabled()) continue;
            if (!tag.empty() && renderer->GetGameObject().Tag() != tag) continue;
            ++drawn;
        }
        return drawn;
    }

    static engine::GameObject& Part(const engine::GameObject& plot, const std::string& path) {
        engine::Transform* part = plot.GetTransform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part->GetGameObject();
    }
};

// Where each stage keeps the bricks it lays, under the house.
constexpr const char* kBricks[] = {"Hand Wall/Bricks", "Raised Walls/Courses"};

TEST_F(HouseWallsTest, ARestoredPlotDrawsItsFinishedWallsOnceAndUndoingBringsTheBricksBack) {
    for (int variant = 0; variant < 3; ++variant) {
        const std::string what = "plot " + std::to_string(variant);
        engine::GameObject& plot = Plot(variant, "walls" + std::to_string(variant));
        for (BuildPhase* phase : plot.GetComponent<BuildingManager>()->_phases) {
            phase->CompleteSaverPhase()->Save();
            if (phase->GetGameObject().Name() == "House") break;
        }
        plot.SetActive(true);
        Frames(1);
        engine::GameObject& house = Part(plot, "Phases/House");
        const engine::GameObject& model = Part(plot, "Props/House Walls Done");
        ASSERT_TRUE(model.ActiveInHierarchy()) << what;
        EXPECT_GT(Drawn(model), 0) << what;
        EXPECT_EQ(Drawn(house, "Brick"), 0) << what << ": bricks drawn under the merged walls";
        for (const char* bricks : kBricks) {
            EXPECT_FALSE(Part(house, bricks).ActiveSelf()) << what << ": " << bricks;
        }

        // Undone, the walls are the bricks' again, shown as their own stages lay them.
        house.GetComponent<SwitcherObject>()->Switch(false);
        Frames(1);
        EXPECT_FALSE(model.ActiveInHierarchy()) << what;
        for (const char* bricks : kBricks) {
            EXPECT_TRUE(Part(house, bricks).ActiveSelf()) << what << ": " << bricks;
        }
        engine->Destroy(plot);
        Frames(1);
    }
}

}  // namespace
}  // namespace content
