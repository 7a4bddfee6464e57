/*
 * Checks a grid of marker points laid over a grass surface: where the markers stand, which ones a
 * mask texture or vertex colours leave out, how moving tools erase them and how their number
 * becomes the progress that ends a lawn phase. The grid is laid when the surface starts, so a test
 * changes the material or mesh first and calls Lay afterwards. Tools are handed no reference to
 * the manager, and one that stands still or is off the surface must neither emit nor erase.
 */
#include <gtest/gtest.h>

#include "garden/BF_MowingManager.h"
#include "garden/BF_MowingTool.h"
#include "garden/BF_MowingUI.h"
#include "garden/RoundHalfEven.h"
#include "garden/TileGrass.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/engine/render/Texture.h"
#include "tests/garden/GardenScene.h"

namespace garden_test {
namespace {

// A 4 x 4 m grass surface round the origin: a plane drawn and hit by rays alike.
class MarkerGridTest : public GardenScene {
protected:
    MarkerGridTest() {
        surface = &engine->CreateObject("Lawn Surface");
        surface->SetActive(false);
        const auto mesh = engine::PlaneMesh({4.0f, 4.0f}, 8, 8);
        auto& renderer = surface->AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMesh(mesh);
        material = std::make_shared<engine::Material>();
        renderer.SetSharedMaterial(material);
        surface->AddComponent<engine::MeshCollider>().SetMesh(mesh->Vertices(), mesh->Triangles(),
                                                              mesh->Uv());
        manager = &surface->AddComponent<BF_MowingManager>();
    }

    // Starts the surface (its grid is laid at its start).
    void Lay() {
        surface->SetActive(true);
        Frames(1);
    }

    // A tool with its cut-grass emitter: still particles, left where they are emitted.
    BF_MowingTool& MakeTool(const glm::vec3& at) {
        auto& object = engine->CreateObject("Tool");
        object.GetTransform().SetPosition(at);
        auto& emitter = object.AddComponent<engine::ParticleEmitter>();
        emitter.Main().simulationSpace = engine::ParticleSpace::World;
        emitter.Main().startSpeed = 0.0f;
        // At 60 a second about 30 particles live at once, and half a second after emission stops
        // none is left.
        emitter.Main().startLifetime = 0.5f;
        emitter.Shape().radius = 0.0f;
        emitter.Emission().rateOverTime = 60.0f;
        return object.AddComponent<BF_MowingTool>();
    }

    engine::GameObject* surface = nullptr;
    std::shared_ptr<engine::Material> material;
    BF_MowingManager* manager = nullptr;
};

TEST_F(MarkerGridTest, AllGrassGivesOneMarkerPerSample) {
    Lay();
    EXPECT_EQ(manager->totalMarker, 100);
    EXPECT_EQ(manager->markersPos.size(), 100u);
    // From the maximum corner, never reaching the minimum edge.
    EXPECT_FLOAT_EQ(manager->markersPos.front().x, 2.0f);
    EXPECT_FLOAT_EQ(manager->markersPos.front().z, 2.0f);
    // Ten samples to a side, 0.4 apart, run 2, 1.6 and so on to -1.6; an eleventh would stand on
    // the edge at -2.
    for (const glm::vec3& marker : manager->markersPos) {
        EXPECT_GT(marker.x, -1.7f);
        EXPECT_GT(marker.z, -1.7f);
    }
}

TEST_F(MarkerGridTest, TheMaskKeepsOnlyGrass) {
    // Red marks grass: the half of the surface with u below 0.5.
    auto mask = std::make_shared<engine::Texture>(64, 64, engine::Color(0, 0, 0, 1));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 32; ++x)
            mask->SetPixel(x, y, {1, 0, 0, 1});
    }
    material->SetTexture("_NoGrassTex", mask);
    // Scale 1 and offset 0 lay the mask over the surface just once and unshifted, so u runs from 0
    // at x = -2 to 1 at x = 2.
    material->SetVector("_MainTex_ST", {1, 1, 0, 0});
    Lay();
    // Sample columns stand at x = 2, 1.6, ... -1.6; those at x < 0 (u < 0.5) are grass.
    EXPECT_EQ(manager->totalMarker, 40);
    for (const glm::vec3& marker : manager->markersPos)
        EXPECT_LT(marker.x, 0.0f);
}

TEST_F(MarkerGridTest, VertexColoursMarkGrassByTheirGreen) {
    auto& renderer = *surface->GetComponent<engine::MeshRenderer>();
    // A copy is tinted and given to the renderer alone; the collider keeps the vertices it was set
    // up with.
    auto tinted = std::make_shared<engine::Mesh>(*renderer.SharedMesh());
    std::vector<engine::Color> colours;
    for (const glm::vec3& v : tinted->Vertices())
        colours.push_back(v.z > 0.0f ? engine::Color(0, 1, 0, 1) : engine::Color(0, 0.1f, 0, 1));
    tinted->SetColors(std::move(colours));
    renderer.SetSharedMesh(tinted);
    material->SetFloat("_UseVP", 1.0f);
    Lay();
    EXPECT_GT(manager->totalMarker, 0);
    EXPECT_LT(manager->totalMarker, 100);
    // Colours sit on vertices, so the grass need not end exactly at z = 0; the bound allows 0.6
    // beyond it.
    for (const glm::vec3& marker : manager->markersPos)
        EXPECT_GT(marker.z, -0.6f);
}

TEST_F(MarkerGridTest, ProgressEndsThePhaseOnceAtFiveOrLess) {
    Lay();
    auto& lawn = engine->CreateObject("Lawn");
    auto& phase = lawn.AddComponent<TileGrass>();
    auto& ui = lawn.AddComponent<BF_MowingUI>();
    ui.mowingManager = manager;
    // An empty callback will do, as the test reads Ending() and not the completion. No tufts are
    // made or cut, so the ending seen below comes from the grid.
    phase.Init(PhaseCallback());
    Frames(1);
    EXPECT_EQ(ui.MowingProgress, 100.0f);
    // p = (R - 20) / 80 and q = 1.2 p - 0.2: 38 markers read 7, 37 read 5.
    manager->markersPos.resize(38);
    Frames(1);
    // Traced for 38: p = 18 / 80 = 0.225 and q = 0.27 - 0.2 = 0.07. The full grid of 100 gives p =
    // 1 and q = 1.
    EXPECT_EQ(ui.MowingProgress, 7.0f);
    EXPECT_FALSE(phase.Ending());
    manager->markersPos.resize(37);
    Frames(1);
    EXPECT_EQ(ui.MowingProgress, 5.0f);
    EXPECT_TRUE(phase.Ending());
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    // 5.5 and 4.5 are exact in binary, so these are true ties; rounding halves away from zero
    // would give 5 for the second.
    EXPECT_EQ(RoundHalfEven(5.5f), 6.0f);
    EXPECT_EQ(RoundHalfEven(4.5f), 4.0f);
    EXPECT_EQ(RoundHalfEven(4.51f), 5.0f);
}

TEST_F(MarkerGridTest, AMovingToolErasesTheMarkersAroundIt) {
    Lay();
    BF_MowingTool& tool = MakeTool({1.9f, 0.0f, 1.9f});
    for (int i = 0; i < 30; ++i) {
        tool.GetTransform().Translate({-0.05f, 0.0f, 0.0f});
        Frames(1);
    }
    EXPECT_EQ(tool.mM, manager);
    EXPECT_LT(manager->markersPos.size(), 100u);
    // The nearest marker left should lie less than one grid step of 0.4 beyond the erasing
    // distance.
    EXPECT_LT(tool.closestMarker, tool.distanceToFillMarkers + 0.4f);
}

TEST_F(MarkerGridTest, AToolOffTheSurfaceOrStandingStillErasesNothing) {
    Lay();
    BF_MowingTool& away = MakeTool({10.0f, 0.0f, 10.0f});
    Frames(20);
    EXPECT_EQ(away.mM, nullptr);
    EXPECT_FALSE(away.GetComponent<engine::ParticleEmitter>()->IsEmitting());
    EXPECT_EQ(manager->markersPos.size(), 100u);

    BF_MowingTool& still = MakeTool({0.0f, 0.0f, 0.0f});
    Frames(20);
    EXPECT_FALSE(still.GetComponent<engine::ParticleEmitter>()->IsEmitting());
    // Counted only now, so that whatever the tool may have erased while settling doesn't enter the
    // comparison.
    const size_t left = manager->markersPos.size();
    Frames(20);
    EXPECT_EQ(manager->markersPos.size(), left);
    // Moving on, long after its last particle expired, it mows again.
    Frames(60);
    for (int i = 0; i < 20; ++i) {
        still.GetTransform().Translate({0.05f, 0.0f, 0.0f});
        Frames(1);
    }
    EXPECT_LT(manager->markersPos.size(), left);
}

}  // namespace
}  // namespace garden_test
