#include "platform/render/plan/DrawPlan.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/engine/render/RenderWorld.h"
#include "platform/engine/render/Shaders.h"

namespace {

// A camera 6 units behind the origin looking at it, and the frame's plan made without a GPU.
class DrawPlanTest : public ::testing::Test {
protected:
    DrawPlanTest() {
        engine::GameObject& object = engine.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0, 1, -6});
        camera = &object.AddComponent<engine::Camera>();
    }

    engine::MeshRenderer& Add(std::shared_ptr<engine::Mesh> mesh, glm::vec3 at,
                              std::shared_ptr<engine::Material> material) {
        engine::GameObject& object = engine.CreateObject("Shape");
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMesh(std::move(mesh));
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    const render::FrameStats& Plan() {
        engine.Step(1.0f / 60.0f);
        plan.Make(engine::RenderWorld::Of(engine), *camera, render::Lighting{});
        return plan.Stats();
    }

    engine::Engine engine;
    engine::Camera* camera = nullptr;
    render::DrawPlan plan;
    std::shared_ptr<engine::Mesh> box = engine::BoxMesh(glm::vec3(0.3f));  // 12 triangles
    std::shared_ptr<engine::Mesh> rounded =
        engine::RoundedBoxMesh(glm::vec3(0.3f), 0.05f, 1);  // 108 triangles
    std::shared_ptr<engine::Material> solid =
        std::make_shared<engine::Material>(std::string(engine::shaders::kStandard));
    std::shared_ptr<engine::Material> ghost =
        std::make_shared<engine::Material>(std::string(engine::shaders::kGhost));
};

TEST_F(DrawPlanTest, CountsTheCallsAndTrianglesOfEachPassWithTheSky) {
    ASSERT_EQ(box->TriangleCount(), 12);
    ASSERT_EQ(rounded->TriangleCount(), 108);
    struct Case {
        std::string name;
        std::function<void()> scene;
        int drawCalls, shadowDrawCalls;
        long triangles, shadowTriangles;
    };
    const Case cases[] = {
        {"nothing: the sky alone", [] {}, 1, 0, 1, 0},
        {"three boxes: one call a pass",
         [&] {
             for (const float x : {-1.0f, 0.0f, 1.0f})
                 Add(box, {x, 0, 0}, solid);
         },
         3, 1, 1 + 2 * 36, 36},
        {"a shadow mesh is drawn into the sun's map in place of the mesh",
         [&] {
             Add(rounded, {0, 0, 0}, solid).SetShadowMesh(box);
         },
         3, 1, 1 + 108 + 12, 12},
        {"no shadow: the map is not drawn",
         [&] {
             Add(rounded, {0, 0, 0}, solid).SetCastShadows(false);
         },
         2, 0, 1 + 108, 0},
        {"a ghost casts none",
         [&] {
             Add(box, {0, 0, 0}, ghost);
         },
         2, 0, 1 + 12, 0},
        {"a value beside the colour draws its renderer alone",
         [&] {
             Add(box, {-1, 0, 0}, solid);
             Add(box, {1, 0, 0}, solid).PropertyBlock().SetFloat("_Glow", 1.0f);
         },
         4, 1, 1 + 2 * 24, 24},
        {"behind the camera: neither seen nor casting into what is seen",
         [&] {
             Add(box, {0, 0, -40}, solid);
         },
         1, 0, 1, 0},
        {"an empty mesh costs no call",
         [&] {
             Add(std::make_shared<engine::Mesh>(), {0, 0, 0}, solid);
         },
         1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        for (engine::MeshRenderer* old : engine::RenderWorld::Of(engine).Renderers())
            engine.Destroy(old->GetGameObject());
        engine.Step(1.0f / 60.0f);
        c.scene();
        const render::FrameStats& stats = Plan();
        EXPECT_EQ(stats.drawCalls, c.drawCalls) << c.name;
        EXPECT_EQ(stats.shadowDrawCalls, c.shadowDrawCalls) << c.name;
        EXPECT_EQ(stats.triangles, c.triangles) << c.name;
        EXPECT_EQ(stats.shadowTriangles, c.shadowTriangles) << c.name;
    }
}

TEST_F(DrawPlanTest, EveryInstanceCarriesItsPoseAndColour) {
    Add(box, {0.5f, 0, 0}, solid).PropertyBlock().SetColor("_Color", {0, 1, 0, 1});
    Plan();
    // One instance in the shadow pass, one in the opaque pass.
    ASSERT_EQ(plan.Instances().size(), 2 * render::DrawPlan::kFloatsPerInstance);
    const float* opaque = plan.Instances().data() + plan.OpaqueRuns().front().instanceOffset / 4;
    EXPECT_FLOAT_EQ(opaque[12], 0.5f) << "the model matrix's translation";
    EXPECT_FLOAT_EQ(opaque[17], 1.0f) << "green";
    EXPECT_FLOAT_EQ(opaque[16], 0.0f);
}

TEST_F(DrawPlanTest, ParticlesCostACallForEachEmitterWithAnyAndTwoTrianglesEach) {
    auto& busy = engine.CreateObject("Busy").AddComponent<engine::ParticleEmitter>();
    engine.CreateObject("Idle").AddComponent<engine::ParticleEmitter>();
    busy.Emit(3);
    render::FrameStats stats;
    render::CountParticles(engine::RenderWorld::Of(engine).Emitters(), stats);
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 6);
    EXPECT_EQ(stats.particlesDrawn, 3);
}

}  // namespace
