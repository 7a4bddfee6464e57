#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/PlotPhases.h"
#include "content/models/ModelCache.h"
#include "core/phases/BuildingManager.h"
#include "core/session/Land.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shaders.h"
#include "tests/support/GameFixture.h"

namespace content {
namespace {

// A restored plot draws what it shows of its built phases merged: a finished one in a few
// renderers, none of them in its rooms, none of them a mark of an empty place; one built up
// to its painted roof with the roof merged, and not yet the whole plot.
class FinishedPlotTest : public testing_support::GameFixture {
protected:
    engine::GameObject& Plot(int variant, const std::string& doneThrough) {
        engine::GameObject& plot = engine->CreateObject("Plot " + std::to_string(variant));
        plot.SetActive(false);
        plot.AddComponent<Land>()._id = "plot" + std::to_string(variant) + doneThrough;
        plot.AddComponent<BuildingManager>();
        BuildPlotPhases(plot, variant);
        for (BuildPhase* phase : plot.GetComponent<BuildingManager>()->_phases) {
            phase->CompleteSaverPhase()->Save();
            if (phase->GetGameObject().Name() == doneThrough) break;
        }
        plot.SetActive(true);
        return plot;
    }

    static std::vector<engine::MeshRenderer*> Drawn(const engine::GameObject& object) {
        std::vector<engine::MeshRenderer*> drawn;
        for (engine::MeshRenderer* renderer :
             object.GetComponentsInChildren<engine::MeshRenderer>())
            if (renderer->IsVisible()) drawn.push_back(renderer);
        return drawn;
    }

    static bool Under(const engine::MeshRenderer& renderer, const std::string& name) {
        for (const engine::Transform* at = &renderer.GetTransform(); at != nullptr;
             at = at->Parent()) {
            if (at->GetGameObject().Name() == name) return true;
        }
        return false;
    }

    // A renderer that the merge takes: an opaque standard material, nothing but a colour.
    static bool Plain(const engine::MeshRenderer& renderer) {
        const auto& material = renderer.SharedMaterial();
        const auto& own = renderer.PropertyBlock().All();
        return material != nullptr && !material->IsTransparent() &&
               material->Shader() == engine::shaders::kStandard &&
               (own.empty() || (own.size() == 1 && own.front().first == "_Color"));
    }
};

TEST_F(FinishedPlotTest, AFinishedPlotDrawsItsStillPartsMergedAndNotItsRoomsNorItsPlaceMarks) {
    for (int variant = 0; variant < 3; ++variant) {
        const std::string what = "plot " + std::to_string(variant);
        engine::GameObject& plot = Plot(variant, "Final View");
        const std::size_t before = Drawn(plot).size();
        Frames(3);
        const std::vector<engine::MeshRenderer*> drawn = Drawn(plot);
        EXPECT_LT(drawn.size() * 4, before) << what << ": " << drawn.size() << " of " << before;
        const auto& ghost = models::ModelCache::Of(*engine).GetMaterials().ghost;
        for (const engine::MeshRenderer* renderer : drawn) {
            const std::string name = renderer->GetGameObject().Name();
            EXPECT_FALSE(Under(*renderer, "Furnished Rooms")) << what << ": " << name;
            EXPECT_NE(renderer->SharedMaterial(), ghost) << what << ": " << name;
            if (Plain(*renderer)) {
                EXPECT_TRUE(Under(*renderer, "Finished Plot") ||
                            Under(*renderer, "Finished Plot Looks"))
                    << what << ": " << name << " is drawn alone";
            }
        }
        engine->Destroy(plot);
        Frames(1);
    }
}

TEST_F(FinishedPlotTest, APlotBuiltUpToItsRoofDrawsTheRoofMergedAndThePlotNotYetWhole) {
    engine::GameObject& plot = Plot(1, "Roof Paint");
    Frames(2);
    const engine::Transform& walls = *plot.GetTransform().Find("Phases/House");
    const engine::Transform& courses = *walls.Find("Raised Walls/Courses");
    // A restored plot shows its walls as one merged model; the courses it was built from
    // stand hidden.
    EXPECT_FALSE(courses.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(plot.GetTransform().Find("Finished Plot"), nullptr);
    bool roofMerged = false;
    for (const engine::MeshRenderer* renderer : Drawn(plot)) {
        if (Under(*renderer, "Settled")) roofMerged = true;
    }
    EXPECT_TRUE(roofMerged);
}

}  // namespace
}  // namespace content
