/*
 * Checks ray queries against box, sphere and mesh colliders, and the layer names and masks that
 * filter them. Each row of the scene table builds its own engine, casts one ray and compares the
 * hit with values worked out by hand. The filter tests vary mask, trigger flag and enabled state
 * within one engine, and a randomized test compares the engine's query with a plain loop over the
 * same colliders. The last test covers the layer table alone.
 */
#include <gtest/gtest.h>

#include "platform/engine/physics/MeshCollider.h"
#include "tests/platform/engine/physics/PhysicsTestSupport.h"

namespace engine {
namespace {

using test::kStep;

// A 2 x 2 square in the x-z plane made of two triangles, uv running 0..1 along x and z.
void MakeSquareMesh(MeshCollider& mesh) {
    // The shared edge runs along x = z, so triangle 0 covers x > z and triangle 1 covers z > x. On
    // the unscaled square u = (x + 1) / 2 and v = (z + 1) / 2, which is where the uv values of the
    // mesh scenes come from.
    mesh.SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 1, 2, 0, 2, 3},
                 {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
}

// One row of the table. When hits is false the fields after it are not read; otherwise point also
// yields the expected distance, and triangleIndex is -1 for shapes that are not meshes.
struct Scene {
    const char* name;
    std::function<void(Engine&)> build;
    Ray ray;
    float maxDistance;
    bool hits;
    std::string object;
    glm::vec3 point;
    glm::vec3 normal;
    glm::vec2 textureCoord;
    int triangleIndex;
};

class RaycastTest : public testing::TestWithParam<Scene> {};

TEST_P(RaycastTest, FindsTheNearestSurface) {
    const Scene& scene = GetParam();
    Engine engine;
    scene.build(engine);
    RaycastHit hit;
    ASSERT_EQ(engine.Physics().Raycast(scene.ray, scene.maxDistance, hit), scene.hits);
    if (!scene.hits) return;
    EXPECT_EQ(hit.collider->GetGameObject().Name(), scene.object);
    constexpr float kTolerance = 1e-4f;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(hit.point[i], scene.point[i], kTolerance) << "point " << i;
        EXPECT_NEAR(hit.normal[i], scene.normal[i], kTolerance) << "normal " << i;
    }
    // Derived from the expected point, e.g. 10 - 0.5 = 9.5 for BoxTop. This holds because the
    // directions in the table have length 1.
    EXPECT_NEAR(hit.distance, glm::distance(scene.ray.origin, scene.point), kTolerance);
    EXPECT_NEAR(hit.textureCoord.x, scene.textureCoord.x, kTolerance);
    EXPECT_NEAR(hit.textureCoord.y, scene.textureCoord.y, kTolerance);
    EXPECT_EQ(hit.triangleIndex, scene.triangleIndex);
}

const Ray kDown{{0.25f, 10, 0.25f}, {0, -1, 0}};

void Box(Engine& engine, const std::string& name, glm::vec3 at, glm::vec3 euler, glm::vec3 scale) {
    GameObject& object = engine.CreateObject(name);
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetEulerAngles(euler);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<BoxCollider>();
}

void Mesh(Engine& engine, glm::vec3 at, glm::vec3 euler, glm::vec3 scale) {
    GameObject& object = engine.CreateObject("mesh");
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetEulerAngles(euler);
    object.GetTransform().SetLocalScale(scale);
    MakeSquareMesh(object.AddComponent<MeshCollider>());
}

// About 0.7071: both the reach of a corner turned 45 degrees and the size of the x and z
// components of a unit normal at that angle.
const float kHalfDiagonal = 0.5f * std::sqrt(2.0f);  // of a unit square

INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastTest,
    testing::Values(
        Scene{"BoxTop",
              [](Engine& e) {
                  Box(e, "box", {0, 0, 0}, {}, {1, 1, 1});
              },
              {{0.2f, 10, 0.1f}, {0, -1, 0}},
              100,
              true,
              "box",
              {0.2f, 0.5f, 0.1f},
              {0, 1, 0},
              {0, 0},
              -1},
        Scene{"BoxSideFromX",
              [](Engine& e) {
                  Box(e, "box", {0, 0, 0}, {}, {1, 1, 1});
              },
              {{-5, 0.1f, 0}, {1, 0, 0}},
              100,
              true,
              "box",
              {-0.5f, 0.1f, 0},
              {-1, 0, 0},
              {0, 0},
              -1},
        Scene{"BoxTurnedEdgeFirst",
              [](Engine& e) {
                  // At z = 0.1 the face lies at x = 0.1 - 0.707 = -0.607. Testing only the
                  // axis-aligned bounds would give x = -0.707 and a normal along -x.
                  Box(e, "box", {0, 0, 0}, {0, 45, 0}, {1, 1, 1});
              },
              // The diamond's upper left face, where z = x + 0.707.
              {{-5, 0, 0.1f}, {1, 0, 0}},
              100,
              true,
              "box",
              {0.1f - kHalfDiagonal, 0, 0.1f},
              {-kHalfDiagonal, 0, kHalfDiagonal},
              {0, 0},
              -1},
        Scene{"BoxScaledTall",
              [](Engine& e) {
                  Box(e, "box", {0, 1, 0}, {}, {1, 4, 1});
              },
              kDown,
              100,
              true,
              "box",
              {0.25f, 3, 0.25f},
              {0, 1, 0},
              {0, 0},
              -1},
        Scene{"SphereScaledByLargestAxis",
              [](Engine& e) {
                  // With the largest of the scales 1, 3 and 2 the radius becomes 0.5 * 3 = 1.5,
                  // which puts the top at y = 1.5.
                  GameObject& o = test::MakeSphere(e, "ball", {0, 0, 0}, 0.5f, false);
                  o.GetTransform().SetLocalScale({1, 3, 2});
              },
              {{0, 10, 0}, {0, -1, 0}},
              100,
              true,
              "ball",
              {0, 1.5f, 0},
              {0, 1, 0},
              {0, 0},
              -1},
        Scene{"SphereOffCenter",
              [](Engine& e) {
                  GameObject& o = test::MakeSphere(e, "ball", {2, 0, 0}, 1.0f, false);
                  o.GetComponent<SphereCollider>()->SetCenter({0, 1, 0});
              },
              {{2, 10, 0}, {0, -1, 0}},
              100,
              true,
              "ball",
              {2, 2, 0},
              {0, 1, 0},
              {0, 0},
              -1},
        Scene{"MeshUvAndSecondTriangle",
              [](Engine& e) {
                  Mesh(e, {0, 0, 0}, {}, {1, 1, 1});
              },
              {{-0.5f, 10, 0.5f}, {0, -1, 0}},
              100,
              true,
              "mesh",
              {-0.5f, 0, 0.5f},
              {0, 1, 0},
              {0.25f, 0.75f},
              1},
        Scene{"MeshUvFirstTriangle",
              [](Engine& e) {
                  Mesh(e, {0, 0, 0}, {}, {1, 1, 1});
              },
              {{0.5f, 10, -0.5f}, {0, -1, 0}},
              100,
              true,
              "mesh",
              {0.5f, 0, -0.5f},
              {0, 1, 0},
              {0.75f, 0.25f},
              0},
        Scene{"MeshFromBelowFacesTheRay",
              [](Engine& e) {
                  // Same spot as the scene before, reached from the other side: index and uv must
                  // not change, only the normal flips to oppose the ray.
                  Mesh(e, {0, 0, 0}, {}, {1, 1, 1});
              },
              {{0.5f, -3, -0.5f}, {0, 1, 0}},
              100,
              true,
              "mesh",
              {0.5f, 0, -0.5f},
              {0, -1, 0},
              {0.75f, 0.25f},
              0},
        Scene{"MeshTurnedAndScaled",
              // Scaled 3 along x, turned 90 degrees about y: local x runs along world -z.
              [](Engine& e) {
                  // World z = -1.5 is local x = 1.5 / 3 = 0.5, giving u = 0.75; world x = 0 is
                  // local z = 0, giving v = 0.5. Local x > z means triangle 0.
                  Mesh(e, {0, 1, 0}, {0, 90, 0}, {3, 1, 1});
              },
              {{0, 5, -1.5f}, {0, -1, 0}},
              100,
              true,
              "mesh",
              {0, 1, -1.5f},
              {0, 1, 0},
              {0.75f, 0.5f},
              0},
        Scene{"MeshStandingUp",
              [](Engine& e) {
                  Mesh(e, {0, 0, 4}, {-90, 0, 0}, {1, 1, 1});
              },
              // Turned -90 degrees about x: local z runs up world y, the face looks along -z.
              {{0.5f, 0.7f, 0}, {0, 0, 1}},
              100,
              true,
              "mesh",
              {0.5f, 0.7f, 4},
              {0, 0, -1},
              {0.75f, 0.85f},
              1},
        Scene{"NearestOfThree",
              [](Engine& e) {
                  // The nearest box is neither the first nor the last created, so a query that
                  // returned the first or the last match would fail.
                  Box(e, "low", {0.5f, 0, 0.25f}, {}, {1, 1, 1});
                  Box(e, "high", {0.5f, 4, 0.25f}, {}, {1, 1, 1});
                  Box(e, "middle", {0.5f, 2, 0.25f}, {}, {1, 1, 1});
              },
              kDown,
              100,
              true,
              "high",
              {0.25f, 4.5f, 0.25f},
              {0, 1, 0},
              {0, 0},
              -1},
        Scene{"NearestAcrossCells",
              [](Engine& e) {
                  Box(e, "far", {0.5f, -20, 0.25f}, {}, {1, 1, 1});
                  Box(e, "wide", {0.5f, 0, 0.25f}, {}, {200, 1, 200});
              },
              kDown,
              100,
              true,
              "wide",
              {0.25f, 0.5f, 0.25f},
              {0, 1, 0},
              {0, 0},
              -1},
        Scene{"BeyondMaxDistance",
              [](Engine& e) {
                  // The top is 10 - 0.5 = 9.5 away, just past the limit of 9.4.
                  Box(e, "box", {0.5f, 0, 0.25f}, {}, {1, 1, 1});
              },
              kDown,
              9.4f,
              false,
              "",
              {},
              {},
              {},
              -1},
        Scene{"PassesBeside",
              [](Engine& e) {
                  Box(e, "box", {3, 0, 0}, {}, {1, 1, 1});
              },
              kDown,
              100,
              false,
              "",
              {},
              {},
              {},
              -1},
        Scene{"PointsAway",
              [](Engine& e) {
                  Box(e, "box", {0.5f, 20, 0.25f}, {}, {1, 1, 1});
              },
              kDown,
              100,
              false,
              "",
              {},
              {},
              {},
              -1},
        Scene{"StartsInside",
              [](Engine& e) {
                  // The box spans y 9 to 11 around the start at y = 10. A ray that starts inside a
                  // box reports no hit, not the exit face at y = 9.
                  Box(e, "box", {0.5f, 10, 0.25f}, {}, {2, 2, 2});
              },
              kDown,
              100,
              false,
              "",
              {},
              {},
              {},
              -1},
        Scene{"TriggersAreSkipped",
              [](Engine& e) {
                  // The ray passes 0.25 from the center of a sphere of radius 1, so only its being
                  // a trigger keeps it from being hit. The query's default arguments leave
                  // triggers out.
                  test::MakeSphere(e, "ghost", {0.5f, 0, 0.25f}, 1, true);
              },
              kDown,
              100,
              false,
              "",
              {},
              {},
              {},
              -1}),
    test::CaseName<Scene>);

// Three colliders are stacked under one ray, with tops at y = 7, 4 and 0.5, so at distances 3, 6
// and 9.5. The nearest one that passes the mask and the trigger flag must be returned.
TEST(RaycastFilterTest, LayerMaskAndTriggersChooseWhatIsHit) {
    Engine engine;
    Layers& layers = engine.Physics().GetLayers();
    // The name must be registered before NameToLayer below, which gives -1 for a name it does not
    // know.
    layers.SetName(10, "ROOF_COLLIDER");
    test::MakeSphere(engine, "ghost", {0, 6, 0}, 1, true);
    test::MakeSphere(engine, "ball", {0, 3, 0}, 1, false);
    GameObject& roof = engine.CreateObject("roof");
    roof.AddComponent<BoxCollider>();
    roof.SetLayer(layers.NameToLayer("ROOF_COLLIDER"));
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    const auto nearest = [&](LayerMask mask, bool triggers) -> std::string {
        RaycastHit hit;
        if (!engine.Physics().Raycast(down, 100, hit, mask, triggers)) return "";
        return hit.collider->GetGameObject().Name();
    };
    EXPECT_EQ(nearest(kAllLayers, false), "ball");
    EXPECT_EQ(nearest(kAllLayers, true), "ghost");
    EXPECT_EQ(nearest(layers.GetMask({"ROOF_COLLIDER"}), true), "roof");
    EXPECT_EQ(nearest(layers.GetMask({"Default"}), false), "ball");
    // An unknown name contributes no bit, so the mask is empty and nothing can match.
    EXPECT_EQ(nearest(layers.GetMask({"NO_SUCH_LAYER"}), true), "");

    std::vector<RaycastHit> hits;
    // Asserted because the lines below index three elements. Hits are expected from nearest to
    // farthest.
    ASSERT_EQ(engine.Physics().RaycastAll(down, 100, hits, kAllLayers, true), 3);
    EXPECT_EQ(hits[0].collider->GetGameObject().Name(), "ghost");
    EXPECT_EQ(hits[1].collider->GetGameObject().Name(), "ball");
    EXPECT_EQ(hits[2].collider->GetGameObject().Name(), "roof");
}

// No step is run here, so each query has to work from the current transforms and flags, not from
// state saved by an earlier step.
TEST(RaycastFilterTest, SeesCollidersWhereTheyAreNowAndOnlyWhileTheyTakePart) {
    Engine engine;
    GameObject& box = engine.CreateObject("box");
    auto& collider = box.AddComponent<BoxCollider>();
    const Ray down{{5, 10, 0}, {0, -1, 0}};
    RaycastHit hit;
    EXPECT_FALSE(engine.Physics().Raycast(down, 100, hit));
    box.GetTransform().SetPosition({5, 0, 0});  // no physics step in between
    EXPECT_TRUE(engine.Physics().Raycast(down, 100, hit));
    collider.SetEnabled(false);
    EXPECT_FALSE(engine.Physics().Raycast(down, 100, hit));
    // Enabled again first, so the last miss can only come from the inactive object.
    collider.SetEnabled(true);
    box.SetActive(false);
    EXPECT_FALSE(engine.Physics().Raycast(down, 100, hit));
}

// The grid walk along a ray finds what testing every collider finds, for shapes of all
// sizes (the largest sit outside the grid), rays from all directions and any cell size.
TEST(RaycastFilterTest, GridWalkAgreesWithTestingEveryCollider) {
    Engine engine;
    Random& random = engine.GetRandom();
    const auto between = [&](float low, float high) { return random.Range(low, high); };
    std::vector<Collider*> colliders;
    for (int i = 0; i < 300; ++i) {
        GameObject& object = engine.CreateObject("shape" + std::to_string(i));
        object.GetTransform().SetPosition({between(-20, 20), between(-5, 5), between(-20, 20)});
        object.GetTransform().SetEulerAngles({between(0, 360), between(0, 360), 0});
        // Six shapes, i = 0, 50 ... 250, are 10 to 30 across. These indices are even, so all six
        // are boxes; the spheres stay at most 2 across.
        const float size = i % 50 == 0 ? between(10, 30) : between(0.05f, 2.0f);
        if (i % 2 == 0) {
            auto& box = object.AddComponent<BoxCollider>();
            box.SetSize({size, between(0.05f, 2.0f), size});
            colliders.push_back(&box);
        } else {
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(size * 0.5f);
            colliders.push_back(&sphere);
        }
    }
    // The size changes while the 300 colliders are already present, so they must be found again
    // under each new division.
    for (float cellSize : {1.0f, 0.3f, 4.0f}) {
        engine.Physics().SetCellSize(cellSize);
        int hits = 0;
        for (int i = 0; i < 500; ++i) {
            const glm::vec3 origin(between(-40, 40), between(-10, 10), between(-40, 40));
            const glm::vec3 toward(between(-20, 20), between(-5, 5), between(-20, 20));
            const Ray ray{origin, glm::normalize(toward - origin)};
            const float maxDistance = between(5, 80);
            RaycastHit nearest;
            bool found = false;
            for (Collider* collider : colliders) {
                RaycastHit hit;
                // Asks the collider directly, without the engine's grid; the closest answer over
                // all 300 is the reference.
                if (collider->Raycast(ray, maxDistance, hit) &&
                    (!found || hit.distance < nearest.distance)) {
                    nearest = hit;
                    found = true;
                }
            }
            RaycastHit hit;
            ASSERT_EQ(engine.Physics().Raycast(ray, maxDistance, hit), found)
                << "ray " << i << " cells " << cellSize;
            if (found) {
                ++hits;
                // Only distances are compared: where two shapes are equally near, either collider
                // is a valid answer.
                EXPECT_NEAR(hit.distance, nearest.distance, 1e-4f)
                    << "ray " << i << " cells " << cellSize;
            }
        }
        // Keeps the two sides from agreeing merely because almost nothing is hit: more than 100 of
        // the 500 rays must hit for each cell size.
        EXPECT_GT(hits, 100);
    }
}

TEST(LayersTest, NamesMasksAndCollisionMatrix) {
    Layers layers;
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    EXPECT_EQ(layers.NameToLayer("ROOF_COLLIDER"), -1);
    layers.SetName(10, "ROOF_COLLIDER");
    layers.SetName(31, "TOOL");
    EXPECT_EQ(layers.NameToLayer("ROOF_COLLIDER"), 10);
    EXPECT_EQ(layers.LayerToName(31), "TOOL");
    // Bits 10, 31 and 0 make 1024 + 2147483648 + 1 = 2147484673; the unknown name adds nothing.
    // The literals are unsigned because bit 31 does not fit a positive int.
    EXPECT_EQ(layers.GetMask({"ROOF_COLLIDER", "TOOL", "Default", "NONE"}),
              (1u << 10) | (1u << 31) | 1u);
    EXPECT_TRUE(layers.Collide(10, 31));
    // Set as (31, 10) and read as (10, 31): the order of a pair must not matter.
    layers.SetCollision(31, 10, false);
    EXPECT_FALSE(layers.Collide(10, 31));
    EXPECT_TRUE(layers.Collide(10, 10));
    // An index past 31 reads as not colliding, whereas naming such a layer throws.
    EXPECT_FALSE(layers.Collide(0, 32));
    EXPECT_THROW(layers.SetName(32, "X"), std::out_of_range);
}

}  // namespace
}  // namespace engine
