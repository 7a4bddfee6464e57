/*
 * Draws small scenes through the real renderer into an offscreen buffer of 96 by 96 pixels, then
 * checks the colours read back, the frame statistics, and the counts of GPU uploads and cached
 * objects. The fixture sets up an engine with one camera, Add() places shapes in it, and Render()
 * binds the target and draws a frame, after which pixels can be read. The target is shared by the
 * whole process, while the engine and renderer are new for each test.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/engine/render/Shaders.h"
#include "platform/engine/render/Texture.h"
#include "platform/render/Renderer.h"
#include "tests/screen/RenderTarget.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::Color;
using render::test::RenderTarget;

constexpr glm::ivec2 kSize{96, 96};
// (48, 48), the pixel just right of and above the exact middle; with the fixture's camera it looks
// at the origin.
constexpr glm::ivec2 kCentre = kSize / 2;

// Each call makes a separate material, so shapes share one only when a test passes the same
// pointer to both.
std::shared_ptr<engine::Material> MakeMaterial(std::string_view shader, const Color& color,
                                               int queue = engine::kRenderQueueGeometry) {
    auto material = std::make_shared<engine::Material>(std::string(shader));
    material->SetMainColor(color);
    material->SetRenderQueue(queue);
    return material;
}

// A camera five units in front of the origin, looking at it along +Z.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!target.Usable()) GTEST_SKIP() << target.Problem();
        // Made only after the check above, so that a skipped test never constructs a renderer
        // without a window.
        renderer.emplace();
        // The same size as the target, so that points projected by the camera can be used directly
        // as pixel positions.
        engine.Cameras().GetScreen().SetSize(kSize.x, kSize.y);
        engine::GameObject& camera = engine.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
        camera.AddComponent<engine::Camera>();
    }

    engine::MeshRenderer& Add(std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> material,
                              const glm::vec3& position) {
        engine::GameObject& object = engine.CreateObject("Shape");
        object.GetTransform().SetPosition(position);
        auto& shape = object.AddComponent<engine::MeshRenderer>();
        shape.SetSharedMesh(std::move(mesh));
        shape.SetSharedMaterial(std::move(material));
        return shape;
    }

    void Render() {
        target.Bind(kSize);
        renderer->Render(engine, kSize);
    }

    // Draws a new frame on each call. Statistics and other pixels read afterwards belong to that
    // frame, so a test can sample a corner without rendering again.
    glm::ivec3 Centre() {
        Render();
        return target.Pixel(kCentre);
    }

    // Members are destroyed in reverse order: the renderer goes before the engine, and both while
    // the process-wide window still exists.
    RenderTarget& target = RenderTarget::Get();
    engine::Engine engine;
    std::optional<render::Renderer> renderer;
};

TEST_F(RendererTest, RedBoxInFrontShowsRedAtTheCentreAndSkyAroundIt) {
    Add(engine::BoxMesh(), MakeMaterial(engine::shaders::kStandard, {1, 0, 0, 1}), {0, 0, 0});
    const glm::ivec3 centre = Centre();
    EXPECT_GT(centre.r, 150) << centre.g;
    EXPECT_LT(centre.g, 60);
    EXPECT_LT(centre.b, 60);
    // The corner is sky: blue over red.
    const glm::ivec3 corner = target.Pixel({2, kSize.y - 3});
    EXPECT_GT(corner.b, corner.r);
}

TEST_F(RendererTest, BoxCastsItsShadowOnTheGroundAwayFromTheSun) {
    engine::GameObject& view = *engine.FindObject("Main Camera");
    view.GetTransform().SetPosition({0.0f, 4.0f, -4.0f});
    // Tilted 45 degrees down: from (0, 4, -4) the view runs along (0, -1, 1) and meets the ground
    // at the origin.
    view.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(45.0f, 0.0f, 0.0f))));
    // Grey, so that the sunlit ground does not saturate.
    Add(engine::PlaneMesh({20.0f, 20.0f}),
        MakeMaterial(engine::shaders::kStandard, {0.7f, 0.7f, 0.7f, 1}), {0, 0, 0});
    engine::MeshRenderer& box =
        Add(engine::BoxMesh(), MakeMaterial(engine::shaders::kStandard, Color(1)), {0, 0.5f, 0});
    Render();
    const engine::Camera& camera = *view.GetComponent<engine::Camera>();
    // Sums the three channels, 0 to 765, at the pixel where a ground point appears. It reads the
    // last frame drawn, so a changed scene must be rendered before it is called again.
    const auto brightness = [&](const glm::vec3& ground) {
        const glm::ivec3 pixel =
            target.Pixel(glm::ivec2(glm::vec2(camera.WorldToScreenPoint(ground))));
        return pixel.r + pixel.g + pixel.b;
    };
    // The sun is up and to the left, in front: the box shades the ground right behind it.
    const glm::vec3 towardsSun = renderer->GetLighting().towardsSun;
    // The sample points below hold only for a sun on this side: the shadow then falls towards +X
    // and +Z, over (0.8, 0.8), while (-1.5, 0.8) stays lit beside it. Should the light move, the
    // test stops here instead of failing on a misleading brightness.
    ASSERT_LT(towardsSun.x, 0.0f);
    ASSERT_LT(towardsSun.z, 0.0f);
    EXPECT_LT(brightness({0.8f, 0, 0.8f}), brightness({-1.5f, 0, 0.8f}) * 7 / 10);
    EXPECT_GT(brightness({0.8f, 0, 3.0f}), brightness({-1.5f, 0, 0.8f}) * 9 / 10)
        << "lit again beyond the shadow";

    // A renderer told to cast none leaves the ground behind it lit.
    box.SetCastShadows(false);
    Render();
    EXPECT_GT(brightness({0.8f, 0, 0.8f}), brightness({-1.5f, 0, 0.8f}) * 9 / 10);
}

TEST_F(RendererTest, GhostInFrontBlendsWithTheBoxBehindIt) {
    Add(engine::BoxMesh(), MakeMaterial(engine::shaders::kStandard, {1, 0, 0, 1}), {0, 0, 0});
    Add(engine::BoxMesh(),
        MakeMaterial(engine::shaders::kGhost, {0, 0, 1, 0.5f}, engine::kRenderQueueTransparent),
        {0, 0, -2});
    // The ghost is nearer to the camera than the box. Drawn opaque it would leave no red here, and
    // hidden it would leave no blue, so both channels have to be present.
    const glm::ivec3 centre = Centre();
    EXPECT_GT(centre.r, 60);
    EXPECT_GT(centre.b, 60);
    EXPECT_LT(centre.g, centre.b);
}

TEST_F(RendererTest, WaterRisesToItsHighAndIsCutAboveTheWorldHeightGiven) {
    // A basin whose surface lies below the centre of the view until "High" lifts it.
    auto water = MakeMaterial(engine::shaders::kWater, {0.1f, 0.4f, 0.9f, 0.9f},
                              engine::kRenderQueueTransparent);
    engine::MeshRenderer& basin = Add(engine::BoxMesh({3, 1, 3}), water, {0, -1.5f, 0});
    const glm::ivec3 sky = Centre();

    struct Case {
        const char* what;
        std::optional<float> high;
        std::optional<float> clipAbove;
        bool waterAtCentre;
    };
    // The centre looks along height 0, and the basin's own top is at -1.5 + 0.5 = -1. Raised to 2
    // the water covers the centre, a cut at -1.2 takes it away again, and a cut at 3 lies too high
    // to matter.
    for (const Case& c :
         {Case{"own height", std::nullopt, std::nullopt, false},
          Case{"raised", 2.0f, std::nullopt, true}, Case{"raised but cut", 2.0f, -1.2f, false},
          Case{"raised, cut above it", 2.0f, 3.0f, true}}) {
        // Cleared so that a case without a value really runs without it, whatever the order of the
        // cases.
        basin.PropertyBlock().Clear();
        if (c.high) basin.PropertyBlock().SetFloat("High", *c.high);
        // Two properties differ by an underscore alone: "High" lifts the surface, "_High" is the
        // world height above which it is cut.
        if (c.clipAbove) basin.PropertyBlock().SetFloat("_High", *c.clipAbove);
        const glm::ivec3 centre = Centre();
        EXPECT_EQ(centre != sky, c.waterAtCentre) << c.what;
        if (c.waterAtCentre) {
            EXPECT_GT(centre.b, centre.r) << c.what;
        }
    }
}

TEST_F(RendererTest, TextureWrittenOnTheCpuShowsItsNewPixelOnceApplied) {
    auto texture = std::make_shared<engine::Texture>(1, 1, Color(0, 1, 0, 1));
    // Unlit and white, so the texel reaches the screen unchanged and can be compared exactly.
    auto material = MakeMaterial(engine::shaders::kUnlit, {1, 1, 1, 1});
    material->SetMainTexture(texture);
    Add(engine::BoxMesh(), material, {0, 0, 0});
    EXPECT_EQ(Centre(), glm::ivec3(0, 255, 0));
    // The first frame has already uploaded the texture, so later uploads are counted from here.
    const long uploads = renderer->Textures().Uploads();

    texture->SetPixel(0, 0, Color(1, 0, 0, 1));
    EXPECT_EQ(Centre(), glm::ivec3(0, 255, 0)) << "written but not applied";
    EXPECT_EQ(renderer->Textures().Uploads(), uploads);

    texture->Apply();
    EXPECT_EQ(Centre(), glm::ivec3(255, 0, 0));
    EXPECT_EQ(renderer->Textures().Uploads(), uploads + 1);
    Centre();
    EXPECT_EQ(renderer->Textures().Uploads(), uploads + 1) << "unchanged: not uploaded again";
}

TEST_F(RendererTest, AChangedTextureSendsOnlyTheRectangleItsWritesTouched) {
    auto texture = std::make_shared<engine::Texture>(64, 64, Color(0, 1, 0, 1));
    // Point sampling keeps the green around the block from blending into the pixel read.
    texture->SetFilter(engine::TextureFilter::Point);
    auto material = MakeMaterial(engine::shaders::kUnlit, {1, 1, 1, 1});
    material->SetMainTexture(texture);
    Add(engine::BoxMesh(), material, {0, 0, 0});
    Centre();
    const long pixels = renderer->Textures().UploadedPixels();

    // The box's front face shows the whole texture: its middle is the middle of a block of
    // 6 x 8 pixels.
    for (int y = 28; y < 36; ++y) {
        for (int x = 29; x < 35; ++x)
            texture->SetPixel(x, y, Color(1, 0, 0, 1));
    }
    texture->Apply();
    EXPECT_EQ(Centre(), glm::ivec3(255, 0, 0));
    // The writes span x 29 to 34 and y 28 to 35, so 48 pixels are sent instead of all 4,096.
    EXPECT_EQ(renderer->Textures().UploadedPixels(), pixels + 6 * 8);
}

TEST_F(RendererTest, ParticlesShowAsBillboards) {
    const glm::ivec3 sky = Centre();
    engine::GameObject& object = engine.CreateObject("Sparks");
    auto& emitter = object.AddComponent<engine::ParticleEmitter>();
    // No speed and a tiny radius keep all three particles together, so that they cover the centre
    // pixel.
    emitter.Main().startSpeed = 0.0f;
    emitter.Main().startSize = 1.5f;
    emitter.Main().startColor = Color(1, 0.9f, 0, 1);
    emitter.Shape().radius = 0.01f;
    emitter.Emit(3);
    const glm::ivec3 centre = Centre();
    EXPECT_NE(centre, sky);
    EXPECT_GT(centre.r, centre.b);
    EXPECT_EQ(renderer->Stats().particlesDrawn, 3);
}

// 1,000 boxes sharing a mesh and a material, in front of the camera or behind it.
class ManyBoxesTest : public RendererTest {
protected:
    // Fills a grid of 10 by 10 by 10, spaced 0.3 apart so that boxes 0.2 wide do not touch. Box
    // 437 has column 7, row 3 and layer 4, which puts it at (0.6, -0.6, z + 1.2).
    void AddBoxes(float z) {
        for (int i = 0; i < 1000; ++i) {
            const glm::vec3 at(static_cast<float>(i % 10) * 0.3f - 1.5f,
                               static_cast<float>(i / 10 % 10) * 0.3f - 1.5f,
                               z + static_cast<float>(i / 100) * 0.3f);
            boxes.push_back(&Add(mesh, material, at));
        }
    }

    std::shared_ptr<engine::Mesh> mesh = engine::BoxMesh(glm::vec3(0.2f));
    std::shared_ptr<engine::Material> material =
        MakeMaterial(engine::shaders::kStandard, {0.8f, 0.5f, 0.3f, 1});
    std::vector<engine::MeshRenderer*> boxes;
};

TEST_F(ManyBoxesTest, SharingMeshAndMaterialDrawInOneCall) {
    AddBoxes(2.0f);
    // Only a colour of their own keeps renderers in the batch; any other value does not.
    boxes[0]->PropertyBlock().SetColor("_Color", {0, 1, 0, 1});
    Render();
    const render::FrameStats& stats = renderer->Stats();
    EXPECT_EQ(stats.renderersDrawn, 1000);
    EXPECT_EQ(stats.shadowDrawCalls, 1);
    EXPECT_EQ(stats.drawCalls, 3) << "sky, shadow map, boxes";

    boxes[1]->PropertyBlock().SetFloat("_Glow", 1.0f);
    Render();
    // The total includes shadow calls, so it rises by just one: the box with its own "_Glow"
    // leaves the colour batch, while the shadow map still takes a single call.
    EXPECT_EQ(renderer->Stats().drawCalls, 4);
}

TEST_F(ManyBoxesTest, BoxesBehindTheCameraAreCulled) {
    // The layers run from -12 to -9.3, all behind the camera at -5.
    AddBoxes(-12.0f);
    Render();
    const render::FrameStats& stats = renderer->Stats();
    EXPECT_EQ(stats.renderersDrawn, 0);
    EXPECT_EQ(stats.renderersCulled, 1000);
    // Boxes out of view can still cast shadows into it, so the shadow calls are taken off before
    // counting.
    EXPECT_EQ(stats.drawCalls - stats.shadowDrawCalls, 1) << "the sky alone";
}

TEST_F(ManyBoxesTest, FramesAllocateNothingOnceWarm) {
    AddBoxes(2.0f);
    // The driver compiles and caches its own state over the first frames.
    for (int frame = 0; frame < 5; ++frame)
        Render();
    EXPECT_EQ(testing_support::AllocationsDuring([&] {
                  for (int frame = 0; frame < 3; ++frame)
                      Render();
              }),
              0);
}

TEST_F(RendererTest, GpuMeshesAndTexturesGoWithTheirEngineObjects) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 10; ++i) {
        // Every object gets its own mesh, material and texture, hence the ten entries in each
        // cache. The test keeps no pointer to them, so nothing here holds them once the objects
        // are gone.
        auto material = MakeMaterial(engine::shaders::kStandard, {1, 1, 1, 1});
        material->SetMainTexture(std::make_shared<engine::Texture>(2, 2, Color(1)));
        objects.push_back(
            &Add(engine::BoxMesh(), std::move(material), {0, 0, static_cast<float>(i)})
                 .GetGameObject());
    }
    Render();
    EXPECT_EQ(renderer->Meshes().Size(), 10u);
    EXPECT_EQ(renderer->Textures().Size(), 10u);
    for (engine::GameObject* object : objects)
        engine.Destroy(*object);
    engine.Step(1.0f / 60.0f);
    // The caches need not drop an entry at once; they have 150 frames to notice that its engine
    // object is gone.
    for (int frame = 0; frame < 150; ++frame)
        Render();
    EXPECT_EQ(renderer->Meshes().Size(), 0u);
    EXPECT_EQ(renderer->Textures().Size(), 0u);
}

}  // namespace
