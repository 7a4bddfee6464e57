/*
 * Checks how mesh renderers get their materials and shader values and how each engine's render
 * world keeps its list of active renderers. The fixture gives the renderers one shared mesh and
 * one shared material, so a change to that material reaches those that have not taken their own
 * copy. The list is read through RenderWorld::Of after objects are enabled, activated or
 * destroyed, and its order is not relied on. The last tests use bare engines, because they must
 * end an engine's life themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/MeshShapes.h"
#include "platform/engine/render/RenderWorld.h"
#include "platform/engine/render/Texture.h"
#include "tests/platform/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

class RenderWorldTest : public EngineFixture {
protected:
    // Renderers made here share mesh and brick. Passing a parent places the object below another,
    // for tests of inherited activation.
    MeshRenderer& AddRenderer(const std::string& name, Transform* parent = nullptr) {
        auto& renderer = engine.CreateObject(name, parent).AddComponent<MeshRenderer>();
        renderer.SetSharedMesh(mesh);
        renderer.SetSharedMaterial(brick);
        return renderer;
    }
    // Looks the list up again at each call, so an expectation sees the state at that moment.
    const std::vector<MeshRenderer*>& Listed() { return RenderWorld::Of(engine).Renderers(); }

    std::shared_ptr<Mesh> mesh = BoxMesh();
    std::shared_ptr<Material> brick = std::make_shared<Material>("Brick", "brick");
};

// GetMaterial makes the copy on the first call and puts it in the place of the shared material;
// later calls return the same one. The copy takes over shader, values, keywords and queue, and its
// name gains " (Instance)".
TEST_F(RenderWorldTest, GetMaterialCopiesTheSharedMaterialOnceForThatRendererAlone) {
    brick->SetFloat("_Rand", 0.0f);
    brick->EnableKeyword("WET");
    brick->SetRenderQueue(kRenderQueueAlphaTest);
    MeshRenderer& first = AddRenderer("first");
    MeshRenderer& second = AddRenderer("second");

    Material* own = first.GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(first.GetMaterial(), own);
    EXPECT_TRUE(first.HasOwnMaterial());
    EXPECT_EQ(first.SharedMaterial().get(), own);
    EXPECT_EQ(own->Shader(), "Brick");
    EXPECT_EQ(own->Name(), "brick (Instance)");
    EXPECT_TRUE(own->IsKeywordEnabled("WET"));
    EXPECT_EQ(own->RenderQueue(), kRenderQueueAlphaTest);

    // Both sides are written after the copy was made, with different values, to show that neither
    // write reaches the other.
    own->SetFloat("_Rand", 0.05f);
    brick->SetFloat("_Rand", -0.05f);
    EXPECT_EQ(own->GetFloat("_Rand"), 0.05f);
    EXPECT_EQ(brick->GetFloat("_Rand"), -0.05f);
    EXPECT_EQ(second.SharedMaterial(), brick);
    EXPECT_FALSE(second.HasOwnMaterial());

    // Assigning a shared material discards the renderer's own copy, so the pointer in own must not
    // be used from here on. The new copy is compared with brick and not with own, whose address
    // could be used again.
    first.SetSharedMaterial(brick);
    EXPECT_FALSE(first.HasOwnMaterial());
    EXPECT_EQ(first.SharedMaterial(), brick);
    Material* again = first.GetMaterial();  // a new copy, of the material as it is now
    EXPECT_NE(again, brick.get());
    EXPECT_EQ(again->GetFloat("_Rand"), -0.05f);
}

// With nothing to copy, GetMaterial returns null and creates no material, and the queue falls back
// to that of ordinary geometry.
TEST_F(RenderWorldTest, WithoutAMaterialThereIsNoneToCopy) {
    auto& renderer = engine.CreateObject("bare").AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.GetMaterial(), nullptr);
    EXPECT_FALSE(renderer.HasOwnMaterial());
    EXPECT_EQ(renderer.RenderQueue(), kRenderQueueGeometry);
}

// FindValue asks the renderer's block first, then its material, then the world's globals, and
// stops at the first that has the name. The table covers all eight combinations; each source
// stores its own number, so the result tells where it came from.
TEST_F(RenderWorldTest, PropertyBlockComesBeforeMaterialBeforeGlobals) {
    struct Case {
        bool block, material, global;
        // Empty when no source has the value and FindValue must return null.
        std::optional<float> seen;
    };
    const Case cases[] = {
        {true, true, true, 1.0f},   {true, false, true, 1.0f},           {true, true, false, 1.0f},
        {true, false, false, 1.0f}, {false, true, true, 2.0f},           {false, true, false, 2.0f},
        {false, false, true, 3.0f}, {false, false, false, std::nullopt},
    };
    MeshRenderer& renderer = AddRenderer("brick");
    ShaderValues& globals = RenderWorld::Of(engine).Globals();
    for (const Case& c : cases) {
        // One renderer serves all cases, so each source is emptied first; a value left from the
        // case before would otherwise answer the lookup.
        renderer.PropertyBlock().Clear();
        brick->Remove("_Rand");
        globals.Remove("_Rand");
        if (c.block) renderer.PropertyBlock().SetFloat("_Rand", 1.0f);
        if (c.material) brick->SetFloat("_Rand", 2.0f);
        if (c.global) globals.SetFloat("_Rand", 3.0f);
        const ShaderValue* seen = renderer.FindValue("_Rand");
        // Ends the test on a mismatch, so that c.seen is not read below while it is empty.
        ASSERT_EQ(seen != nullptr, c.seen.has_value());
        if (seen != nullptr) {
            EXPECT_EQ(std::get<float>(*seen), *c.seen);
        }
    }
}

// A null texture that was set counts as a value, so the lookup ends at the block and does not go
// on to the material's texture. The result is thus a valid pointer to an entry that holds null.
TEST_F(RenderWorldTest, ANullTextureInTheBlockHidesTheMaterials) {
    MeshRenderer& renderer = AddRenderer("roof");
    brick->SetMainTexture(std::make_shared<Texture>(4, 4));
    renderer.PropertyBlock().SetTexture("_MainTex", nullptr);
    const ShaderValue* seen = renderer.FindValue("_MainTex");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(std::get<std::shared_ptr<Texture>>(*seen), nullptr);
}

TEST_F(RenderWorldTest, WorldBoundsEncloseTheMeshAsTheObjectIsPlaced) {
    MeshRenderer& lawn = AddRenderer("lawn");
    // The box of 2 x 1 x 4 is scaled to 2 x 2 x 4, and the quarter turn about y then swaps x and
    // z, which gives the world size 4 x 2 x 2 around the object's position.
    lawn.SetSharedMesh(BoxMesh({2, 1, 4}));
    Transform& pose = lawn.GetTransform();
    pose.SetPosition({10, 0, -5});
    pose.SetEulerAngles({0, 90, 0});
    pose.SetLocalScale({1, 2, 1});
    const Bounds bounds = lawn.WorldBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(bounds.Center()[axis], glm::vec3(10, 0, -5)[axis], 1e-5f);
        EXPECT_NEAR(bounds.Size()[axis], glm::vec3(4, 2, 2)[axis], 1e-5f);
    }
    // Without a mesh the bounds shrink to a single point at the object's position.
    lawn.SetSharedMesh(nullptr);
    EXPECT_EQ(lawn.WorldBounds().min, glm::vec3(10, 0, -5));
    EXPECT_EQ(lawn.WorldBounds().max, glm::vec3(10, 0, -5));
}

TEST_F(RenderWorldTest, TheListFollowsEnablingActivationAndDestruction) {
    MeshRenderer& wall = AddRenderer("wall");
    MeshRenderer& window = AddRenderer("window", &wall.GetTransform());
    MeshRenderer& fence = AddRenderer("fence");
    EXPECT_THAT(Listed(), UnorderedElementsAre(&wall, &window, &fence));

    // Disabling the component affects this renderer alone; the window on the child object stays
    // listed.
    wall.SetEnabled(false);
    EXPECT_THAT(Listed(), UnorderedElementsAre(&window, &fence));
    EXPECT_FALSE(wall.IsVisible());
    wall.SetEnabled(true);
    // Deactivating the object, by contrast, takes its children along, so the window leaves the
    // list too and both return together.
    wall.GetGameObject().SetActive(false);
    EXPECT_THAT(Listed(), UnorderedElementsAre(&fence));
    EXPECT_FALSE(window.IsVisible());
    wall.GetGameObject().SetActive(true);
    EXPECT_THAT(Listed(), UnorderedElementsAre(&wall, &window, &fence));

    // Destroy waits for the end of the frame, whereas DestroyImmediate acts within the call. A
    // destroyed renderer's reference must not be used afterwards, so the later expectations name
    // only the survivors.
    engine.Destroy(fence.GetGameObject());
    EXPECT_THAT(Listed(), UnorderedElementsAre(&wall, &window, &fence));  // until the frame ends
    Frames(1);
    EXPECT_THAT(Listed(), UnorderedElementsAre(&wall, &window));
    engine.DestroyImmediate(window);
    EXPECT_THAT(Listed(), UnorderedElementsAre(&wall));
    engine.DestroyImmediate(wall.GetGameObject());
    EXPECT_THAT(Listed(), IsEmpty());
}

// The renderer's own object is never switched off; its inactive parent alone keeps it off the
// list.
TEST_F(RenderWorldTest, ARendererOnAnInactiveObjectIsListedOnceItIsActivated) {
    GameObject& hidden = engine.CreateObject("hidden");
    hidden.SetActive(false);
    MeshRenderer& roof = AddRenderer("roof", &hidden.GetTransform());
    EXPECT_THAT(Listed(), IsEmpty());
    hidden.SetActive(true);
    EXPECT_THAT(Listed(), UnorderedElementsAre(&roof));
}

TEST_F(RenderWorldTest, RemovalsFromTheMiddleKeepEveryOtherRendererListedOnce) {
    std::vector<MeshRenderer*> bricks;
    for (int i = 0; i < 6; ++i)
        bricks.push_back(&AddRenderer("brick" + std::to_string(i)));
    // Leaves 0, 2 and 4. The next steps mix removals and additions: 0 goes, 3 and 5 return, 4
    // goes, which leaves 2, 3 and 5.
    for (int i : {1, 3, 5})
        bricks[static_cast<std::size_t>(i)]->SetEnabled(false);
    EXPECT_THAT(Listed(), UnorderedElementsAre(bricks[0], bricks[2], bricks[4]));
    bricks[0]->SetEnabled(false);
    bricks[3]->SetEnabled(true);
    bricks[5]->SetEnabled(true);
    bricks[4]->SetEnabled(false);
    EXPECT_THAT(Listed(), UnorderedElementsAre(bricks[2], bricks[3], bricks[5]));
    // Three of the six are enabled already, and enabling them again must not list them twice; the
    // matcher would fail on a duplicate.
    for (MeshRenderer* brickRenderer : bricks)
        brickRenderer->SetEnabled(true);
    EXPECT_THAT(Listed(), UnorderedElementsAreArray(bricks));
}

// The optional builds its engine in its own storage, so resetting and filling it again puts a new
// engine at the same address. A world found by address alone and left over from the first engine
// would still hold "Boiling".
TEST(RenderWorldLifetimeTest, EachEngineHasItsOwnWorldForAsLongAsItLives) {
    std::optional<Engine> engine;
    engine.emplace();
    Engine other;
    RenderWorld::Of(*engine).Globals().SetFloat("Boiling", 0.7f);
    EXPECT_EQ(&RenderWorld::Of(*engine), &RenderWorld::Of(*engine));
    EXPECT_FALSE(RenderWorld::Of(other).Globals().Has("Boiling"));

    // A new engine in the same place is not the old one.
    const Engine* place = &*engine;
    engine.reset();
    engine.emplace();
    // The check below means something only if the address really is the same.
    ASSERT_EQ(&*engine, place);
    EXPECT_FALSE(RenderWorld::Of(*engine).Globals().Has("Boiling"));
}

TEST(RenderWorldLifetimeTest, AnEngineGoesDownWithItsRenderersListed) {
    // Its objects leave its world on the way out, while the world is still there.
    std::optional<Engine> engine;
    // Destroying the engine while a renderer is still listed makes the renderer leave the list
    // during teardown. The second engine, again in the same storage, must start with an empty one.
    engine.emplace();
    engine->CreateObject("wall").AddComponent<MeshRenderer>();
    engine.reset();
    engine.emplace();
    EXPECT_THAT(RenderWorld::Of(*engine).Renderers(), IsEmpty());
}

}  // namespace
}  // namespace engine::test
