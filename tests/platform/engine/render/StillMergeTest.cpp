#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/engine/render/RenderWorld.h"
#include "platform/engine/render/StillMerge.h"
#include "tests/platform/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

class StillMergeTest : public EngineFixture {
protected:
    MeshRenderer& Add(const std::string& name, const std::shared_ptr<Material>& material,
                      const glm::vec3& at, GameObject* parent = nullptr) {
        GameObject& object =
            engine.CreateObject(name, &(parent != nullptr ? *parent : root).GetTransform());
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMesh(box);
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    // The renderers the merge put on `merged`, by material and whether they cast.
    static const MeshRenderer* Drawn(const GameObject& merged, const Material& material,
                                     bool casts) {
        for (const MeshRenderer* renderer : merged.GetComponents<MeshRenderer>()) {
            if (renderer->SharedMaterial().get() == &material && renderer->CastShadows() == casts)
                return renderer;
        }
        return nullptr;
    }

    GameObject& root = engine.CreateObject("Plot");
    std::shared_ptr<Mesh> box = BoxMesh(glm::vec3(1.0f));  // 12 triangles
    std::shared_ptr<Mesh> ball = SphereMesh(0.5f, 8, 4);   // 48 triangles
    std::shared_ptr<Material> paint = std::make_shared<Material>("Standard", "Paint");
    std::shared_ptr<Material> wood = std::make_shared<Material>("Standard", "Wood");
};

TEST_F(StillMergeTest, OneRendererPerMaterialAndShadowWithColoursInTheVertices) {
    root.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    root.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    paint->SetMainColor({0.5f, 0.5f, 0.5f, 1.0f});
    MeshRenderer& red = Add("red", paint, {10.0f, 0.0f, 3.0f});
    red.PropertyBlock().SetColor(Material::kMainColor, {1.0f, 0.0f, 0.0f, 1.0f});
    MeshRenderer& plain = Add("plain", paint, {10.0f, 2.0f, 0.0f});
    plain.SetShadowMesh(ball);
    MeshRenderer& floor = Add("floor", paint, {10.0f, -1.0f, 0.0f});
    floor.SetCastShadows(false);
    MeshRenderer& plank = Add("plank", wood, {12.0f, 0.0f, 0.0f});

    GameObject& merged = MergeStill(root, "Merged");

    EXPECT_EQ(&merged.GetTransform().Parent()->GetGameObject(), &root);
    for (const MeshRenderer* source : {&red, &plain, &floor, &plank})
        EXPECT_FALSE(source->IsVisible()) << source->GetGameObject().Name();
    ASSERT_EQ(merged.GetComponents<MeshRenderer>().size(), 3u);

    const MeshRenderer* painted = Drawn(merged, *paint, true);
    ASSERT_NE(painted, nullptr);
    EXPECT_TRUE(painted->IsVisible());
    EXPECT_EQ(painted->SharedMesh()->TriangleCount(), 2 * box->TriangleCount());
    // The red one casts its box, the plain one its ball.
    ASSERT_NE(painted->ShadowMesh(), nullptr);
    EXPECT_EQ(painted->ShadowMesh()->TriangleCount(), box->TriangleCount() + ball->TriangleCount());
    // Each renderer's colour (its own, else its material's) went into its vertices; the merged
    // renderer multiplies them by white.
    const auto& colours = painted->SharedMesh()->Colors();
    EXPECT_EQ(colours.front(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(colours.back(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(std::get<glm::vec4>(*painted->FindValue(Material::kMainColor)), glm::vec4(1.0f));

    // The world still sees every box where it stood.
    const Bounds world = painted->WorldBounds();
    EXPECT_NEAR(world.min.x, 9.5f, 1e-4f);
    EXPECT_NEAR(world.max.x, 10.5f, 1e-4f);
    EXPECT_NEAR(world.min.y, -0.5f, 1e-4f);
    EXPECT_NEAR(world.max.y, 2.5f, 1e-4f);
    EXPECT_NEAR(world.max.z, 3.5f, 1e-4f);

    const MeshRenderer* ground = Drawn(merged, *paint, false);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->SharedMesh()->TriangleCount(), box->TriangleCount());
    EXPECT_EQ(ground->ShadowMesh(), nullptr);
    ASSERT_NE(Drawn(merged, *wood, true), nullptr);
}

TEST_F(StillMergeTest, LeavesAloneWhatWouldDrawOtherwiseMergedAndWhatIsLeftOut) {
    auto glass = std::make_shared<Material>("Standard", "Glass");
    glass->SetRenderQueue(kRenderQueueTransparent);
    auto water = std::make_shared<Material>("Water", "Water");
    MeshRenderer& pane = Add("pane", glass, {});
    MeshRenderer& pond = Add("pond", water, {});
    MeshRenderer& shiny = Add("shiny", paint, {});
    shiny.PropertyBlock().SetFloat("_Glossiness", 0.9f);
    MeshRenderer& hidden = Add("hidden", paint, {});
    hidden.GetGameObject().SetActive(false);
    GameObject& swapping = engine.CreateObject("Swapping", &root.GetTransform());
    MeshRenderer& later = Add("later", paint, {}, &swapping);
    MeshRenderer& brick = Add("brick", paint, {});
    const GameObject* leaveOut[] = {&swapping};

    GameObject& merged = MergeStill(root, "Merged", leaveOut);

    for (const MeshRenderer* kept : {&pane, &pond, &shiny, &later})
        EXPECT_TRUE(kept->IsVisible()) << kept->GetGameObject().Name();
    EXPECT_TRUE(hidden.Enabled());
    EXPECT_FALSE(brick.IsVisible());
    ASSERT_EQ(merged.GetComponents<MeshRenderer>().size(), 1u);
    EXPECT_EQ(merged.GetComponents<MeshRenderer>().front()->SharedMesh()->TriangleCount(),
              box->TriangleCount());

    // A second merge takes what the first left out, and nothing the first made.
    const GameObject* first[] = {&merged};
    GameObject& again = MergeStill(root, "Again", first);
    EXPECT_FALSE(later.IsVisible());
    EXPECT_TRUE(merged.GetComponents<MeshRenderer>().front()->IsVisible());
    ASSERT_EQ(again.GetComponents<MeshRenderer>().size(), 1u);
}

TEST_F(StillMergeTest, MergedRenderersLetGoOfMeshesNothingElseHolds) {
    MeshRenderer& shared = Add("shared", paint, {});
    MeshRenderer& own = Add("own", paint, {2.0f, 0.0f, 0.0f});
    own.SetSharedMesh(BoxMesh(glm::vec3(2.0f)));
    own.SetShadowMesh(BoxMesh(glm::vec3(1.0f)));
    const std::weak_ptr<Mesh> ownLook = own.SharedMesh(), ownShadow = own.ShadowMesh();

    GameObject& merged = MergeStill(root, "Merged");

    EXPECT_EQ(shared.SharedMesh(), box);
    EXPECT_TRUE(ownLook.expired());
    EXPECT_TRUE(ownShadow.expired());
    // Merged once more, the first merge's meshes go too.
    const std::weak_ptr<Mesh> firstMerge =
        merged.GetComponents<MeshRenderer>().front()->SharedMesh();
    MergeStill(root, "Again");
    EXPECT_TRUE(firstMerge.expired());
}

TEST_F(StillMergeTest, HidesTheRenderersUnderAnObjectOrThoseOfOneMaterial) {
    GameObject& rooms = engine.CreateObject("Rooms", &root.GetTransform());
    MeshRenderer& sofa = Add("sofa", wood, {}, &rooms);
    MeshRenderer& lamp = Add("lamp", paint, {}, &rooms);
    MeshRenderer& wall = Add("wall", paint, {});
    MeshRenderer& door = Add("door", wood, {});

    HideRenderers(root, wood.get());
    EXPECT_FALSE(sofa.IsVisible());
    EXPECT_FALSE(door.IsVisible());
    EXPECT_TRUE(lamp.IsVisible());
    EXPECT_TRUE(wall.IsVisible());

    HideRenderers(rooms);
    EXPECT_FALSE(lamp.IsVisible());
    EXPECT_TRUE(wall.IsVisible());
}

}  // namespace
}  // namespace engine::test
