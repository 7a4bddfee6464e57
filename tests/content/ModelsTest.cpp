/*
 * Builds the plot's props and scenery in a real engine and measures the result: part hierarchy,
 * shaders, draw counts, world bounds, and the sharing of meshes and materials. Two tables of
 * ModelCase rows feed the parameterised suites; each row's builder turns its model's own struct
 * into a Built record, so one set of checks runs over differently shaped models. The PropTest
 * cases build the models they need and pose them by hand, then compare bounds before and after.
 * Measuring goes mostly through RenderersUnder and Union, so a size here means what is drawn
 * rather than where empty transforms lie.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/models/Bucket.h"
#include "content/models/CementBag.h"
#include "content/models/DrillMixer.h"
#include "content/models/Ground.h"
#include "content/models/House.h"
#include "content/models/PlotBase.h"
#include "content/models/Trough.h"
#include "content/models/Yard.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/render/Shaders.h"

namespace content::models {
namespace {

using Part = std::pair<std::string, const engine::Transform*>;

// A model as the tests see it: its root and the parts the game moves or reads.
struct Built {
    // Points into the engine that built the model and owns nothing, so a Built must not be used
    // after that engine is gone.
    engine::GameObject* root = nullptr;
    // The name travels with each pointer so that a null or misplaced part is reported by name when
    // a check fails.
    std::vector<Part> parts;
    std::vector<const engine::MeshRenderer*> renderers;  // handed out for the game to drive
};

// One table row. The limits are inclusive world extents in metres per axis, taken over the model's
// renderers. Rows are filled by position, so a row that needs centred has to spell out maxDraws
// first, as Ground does with the default 6.
struct ModelCase {
    std::string name;
    std::function<Built(engine::GameObject&)> build;
    glm::vec3 minSize;
    glm::vec3 maxSize;
    // Upper limit on the number of renderers under the root, which is how the tests count draws.
    std::size_t maxDraws = 6;
    // When false, only the x and z centre check is dropped; the lowest point must still lie near
    // the parent's height.
    bool centred = true;  // on its parent's origin, across x and z
};

// Passes null through instead of dereferencing it, so a missing component reaches the test's null
// check and fails there under its part name.
const engine::Transform* Of(const engine::Component* component) {
    return component != nullptr ? &component->GetTransform() : nullptr;
}

// A model without parts to hand out: its root alone.
std::function<Built(engine::GameObject&)> Whole(engine::GameObject& (*build)(engine::GameObject&)) {
    // The function pointer is captured by value, so the closure stays valid after Whole returns.
    // The builder's returned reference becomes the root pointer.
    return [build](engine::GameObject& parent) { return Built{&build(parent), {}, {}}; };
}

// These rows run in two suites. PropModelTest looks up a part called "progressBarPoint" in each of
// them, so a new prop row has to hand one out under exactly that name.
const ModelCase kProps[] = {
    {"Trough",
     [](engine::GameObject& parent) {
         const TroughParts t = Trough(parent);
         return Built{t.root,
                      {{"water", Of(t.water)},
                       {"cementHeap", Of(t.cementHeap)},
                       {"progressBarPoint", t.progressBarPoint}},
                      {t.water, t.cementHeap}};
     },
     {1.3f, 0.4f, 0.8f},
     {1.5f, 0.5f, 1.0f}},
    {"Bucket",
     [](engine::GameObject& parent) {
         const BucketParts b = Bucket(parent);
         return Built{b.root,
                      {{"floating", b.floating},
                       {"p1", b.p1},
                       {"body", &b.body->GetTransform()},
                       {"surfaceParent", b.surfaceParent},
                       {"level", b.level},
                       {"innerBucket", Of(b.innerBucket)},
                       {"pourPoint", b.pourPoint},
                       {"progressBarPoint", b.progressBarPoint},
                       {"collider", Of(b.collider)}},
                      {b.innerBucket}};
     },
     {0.25f, 0.3f, 0.25f},
     {0.5f, 0.5f, 0.5f}},
    {"CementBag",
     [](engine::GameObject& parent) {
         const CementBagParts c = CementBag(parent);
         return Built{c.root,
                      {{"floating", c.floating},
                       {"p0", c.p0},
                       {"tilt", c.tilt},
                       {"body", &c.body->GetTransform()},
                       {"cementCap", c.cementCap},
                       {"dustPoint", c.dustPoint},
                       {"progressBarPoint", c.progressBarPoint},
                       {"collider", Of(c.collider)}},
                      {}};
     },
     {0.35f, 0.45f, 0.2f},
     {0.55f, 0.65f, 0.4f}},
    {"DrillMixer",
     [](engine::GameObject& parent) {
         const DrillMixerParts d = DrillMixer(parent);
         return Built{d.root,
                      {{"p0", d.p0},
                       {"p1", d.p1},
                       {"splashPoint", d.splashPoint},
                       {"progressBarPoint", d.progressBarPoint}},
                      {}};
     },
     {0.4f, 1.0f, 0.1f},
     {0.75f, 1.5f, 0.35f}},
};

// These rows run through ModelTest alone, so they need no "progressBarPoint".
const ModelCase kScenery[] = {
    {"Ground", Whole(Ground), {150, 5, 100}, {200, 40, 160}, 6, false},
    {"PlotBase",
     [](engine::GameObject& parent) {
         const PlotBaseParts p = PlotBase(parent);
         return Built{p.root,
                      {{"stakes", &p.stakes->GetTransform()},
                       {"formwork", &p.formwork->GetTransform()},
                       {"slab", &p.slab->GetTransform()}},
                      {}};
     },
     {9.8f, 0.5f, 9.8f},
     {10.2f, 0.8f, 10.2f},
     8},
    {"HouseFrame", Whole(HouseFrame), {7.7f, 2.35f, 5.7f}, {8.0f, 2.45f, 6.0f}},
    {"Beams", Whole(Beams), {8.0f, 2.0f, 6.6f}, {9.0f, 2.6f, 7.2f}},
    {"Roof", Whole(Roof), {8.4f, 2.0f, 6.8f}, {9.2f, 2.8f, 7.6f}},
    // Forty flowers and two bushes, yet one draw per material of each group.
    {"FlowerBed",
     [](engine::GameObject& parent) {
         // FlowerBed fills an object it is given, so the row makes that object itself, directly
         // under the parent. The hierarchy test compares the root's parent with the object passed
         // to the builder.
         engine::GameObject& root = parent.GetEngine().CreateObject("Bed", &parent.GetTransform());
         // The limits follow from this plan: the bed is 2.6 by 1.0, and the allowed extents run
         // from 2.6 to 2.9 and from 1.0 to 1.3, which leaves up to 0.3 for whatever stands out
         // past it.
         const FlowerBedParts p =
             FlowerBed(root, {.name = "Test Flower Bed",
                              .size = {2.6f, 1.0f},
                              .edging = BedEdging::Stone,
                              .bushes = {{{-1.0f, 0.0f}, 0.5f, engine::Color(1.0f)},
                                         {{1.0f, 0.0f}, 0.5f, engine::Color(1.0f)}},
                              .blossoms = {{1, 0, 0, 1}, {1, 1, 1, 1}},
                              .flowers = 40});
         return Built{&root,
                      {{"bed", &p.bed->GetTransform()},
                       {"bushes", &p.bushes->GetTransform()},
                       {"flowers", &p.flowers->GetTransform()}},
                      {}};
     },
     {2.6f, 0.3f, 1.0f},
     {2.9f, 0.6f, 1.3f},
     5},
    {"YardLawn",
     [](engine::GameObject& parent) {
         // Two strips meeting at z = -1 make an L. Together they span x from -3 to 3 and z from -2
         // to 2, hence the limits around 6 by 4.
         return Built{&YardLawn(parent, "Test Yard Lawn",
                                {{{-3.0f, -2.0f}, {3.0f, -1.0f}}, {{-3.0f, -1.0f}, {-2.0f, 2.0f}}}),
                      {},
                      {}};
     },
     {5.9f, 0.04f, 3.9f},
     {6.1f, 0.05f, 4.1f},
     2,
     false},
};

// Smallest box round the world bounds of the given renderers. It reads them afresh on each call,
// so the same list can be measured before and after a pose change. An empty list gives back the
// inverted starting box, which makes no sense as a size.
engine::Bounds Union(const std::vector<engine::MeshRenderer*>& renderers) {
    // Starts inside out, so the first renderer's box replaces both corners. lowest() is needed
    // because min() of a float is the smallest positive value, which would spoil the maximum of a
    // box lying wholly below zero.
    engine::Bounds all{glm::vec3(std::numeric_limits<float>::max()),
                       glm::vec3(std::numeric_limits<float>::lowest())};
    for (const engine::MeshRenderer* renderer : renderers) {
        const engine::Bounds b = renderer->WorldBounds();
        all.min = glm::min(all.min, b.min);
        all.max = glm::max(all.max, b.max);
    }
    return all;
}

// The sharing tests pair two of these lists by index, so they count on the same model listing its
// renderers in the same order each time it is built.
std::vector<engine::MeshRenderer*> RenderersUnder(const engine::GameObject& object) {
    return object.GetComponentsInChildren<engine::MeshRenderer>(true);
}

// The test framework makes a new fixture for each test and row, so each starts with its own engine
// and nothing cached by an earlier model.
class ModelTest : public ::testing::TestWithParam<ModelCase> {
protected:
    engine::Engine engine;
    // Has to stay declared after engine: members are initialised in order of declaration, and this
    // one is created through it.
    engine::GameObject& parent = engine.CreateObject("Plot");
};

// Null checks use ASSERT because the following lines dereference the same pointers; the remaining
// checks use EXPECT, so one run can report several faults of a model.
TEST_P(ModelTest, PartsHangUnderTheRootAndDrawWithKnownShaders) {
    const Built model = GetParam().build(parent);
    ASSERT_NE(model.root, nullptr);
    EXPECT_EQ(model.root->GetTransform().Parent(), &parent.GetTransform());
    for (const auto& [name, part] : model.parts) {
        ASSERT_NE(part, nullptr) << name;
        EXPECT_TRUE(part->IsChildOf(model.root->GetTransform())) << name;
    }
    // The shaders a model may use. A model drawn with another one fails here until that shader's
    // name is added to the set.
    const std::set<std::string> known = {
        std::string(engine::shaders::kStandard), std::string(engine::shaders::kGhost),
        std::string(engine::shaders::kWater), std::string(engine::shaders::kMortar),
        std::string(engine::shaders::kUnlit)};
    const auto renderers = RenderersUnder(*model.root);
    // Without this a model that draws nothing would pass, since the loop below would have nothing
    // to check.
    ASSERT_FALSE(renderers.empty());
    for (const engine::MeshRenderer* renderer : renderers) {
        const std::string& name = renderer->GetGameObject().Name();
        ASSERT_NE(renderer->SharedMesh(), nullptr) << name;
        EXPECT_TRUE(renderer->SharedMesh()->IsValid()) << name;
        EXPECT_GT(renderer->SharedMesh()->TriangleCount(), 0) << name;
        ASSERT_NE(renderer->SharedMaterial(), nullptr) << name;
        EXPECT_TRUE(known.contains(renderer->SharedMaterial()->Shader())) << name;
        EXPECT_TRUE(renderer->IsVisible()) << name;
    }
    // Still parts are merged: a handful of draws per model, not one per piece.
    EXPECT_LE(renderers.size(), GetParam().maxDraws);
}

TEST_P(ModelTest, FitsItsSizeStandingOnItsParentsOrigin) {
    // Moved off the origin so that a builder placing its root in world space, rather than relative
    // to its parent, misses the centre check at x = 14, z = 2.
    parent.GetTransform().SetPosition({14, 0, 2});
    const Built model = GetParam().build(parent);
    const engine::Bounds bounds = Union(RenderersUnder(*model.root));
    const glm::vec3 size = bounds.Size();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(size[axis], GetParam().minSize[axis]) << "axis " << axis;
        EXPECT_LE(size[axis], GetParam().maxSize[axis]) << "axis " << axis;
    }
    // The parent stands at height 0, so this holds the model's lowest drawn point to within 0.1 of
    // the ground, whether or not the row is centred.
    EXPECT_NEAR(bounds.min.y, 0.0f, 0.1f);
    if (GetParam().centred) {
        EXPECT_NEAR(bounds.Center().x, 14.0f, 0.2f);
        EXPECT_NEAR(bounds.Center().z, 2.0f, 0.2f);
    }
}

// Compares addresses, not contents: two equal meshes built separately would fail. Each copy still
// needs renderers of its own, as these carry its pose and visibility.
TEST_P(ModelTest, ASecondCopySharesMeshesAndMaterials) {
    const Built first = GetParam().build(parent);
    const Built second = GetParam().build(engine.CreateObject("Next Plot"));
    const auto a = RenderersUnder(*first.root);
    const auto b = RenderersUnder(*second.root);
    // Must hold before the loop, which indexes both lists with the length of the first.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& name = a[i]->GetGameObject().Name();
        EXPECT_NE(a[i], b[i]);
        EXPECT_EQ(a[i]->SharedMesh(), b[i]->SharedMesh()) << name;
        // A renderer with its own material can be changed for one copy alone, so here the
        // addresses must differ and only the shader has to agree. The bucket's inner water is one
        // such renderer.
        if (a[i]->HasOwnMaterial()) {
            // Its own copy, of the same shared material.
            EXPECT_NE(a[i]->SharedMaterial(), b[i]->SharedMaterial()) << name;
            EXPECT_EQ(a[i]->SharedMaterial()->Shader(), b[i]->SharedMaterial()->Shader()) << name;
        } else {
            EXPECT_EQ(a[i]->SharedMaterial(), b[i]->SharedMaterial()) << name;
        }
    }
}

TEST_P(ModelTest, AnotherEngineBuildsItsOwn) {
    const Built here = GetParam().build(parent);
    // Lives alongside the fixture's engine until the test ends, so both sets of meshes and
    // materials exist when their addresses are compared. A cache shared by the whole process would
    // hand the same pointers to both and fail.
    engine::Engine other;
    const Built there = GetParam().build(other.CreateObject("Plot"));
    const auto a = RenderersUnder(*here.root);
    const auto b = RenderersUnder(*there.root);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NE(a[i]->SharedMesh(), b[i]->SharedMesh());
        EXPECT_NE(a[i]->SharedMaterial(), b[i]->SharedMaterial());
    }
}

// The last argument names each test after its row, as in
// Props/ModelTest.FitsItsSizeStandingOnItsParentsOrigin/Bucket. Such names must be unique within a
// suite and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Props, ModelTest, ::testing::ValuesIn(kProps),
                         [](const auto& model) { return model.param.name; });
INSTANTIATE_TEST_SUITE_P(Scenery, ModelTest, ::testing::ValuesIn(kScenery),
                         [](const auto& model) { return model.param.name; });

// A TEST_P runs for each instantiation of its fixture class. This subclass is instantiated with
// the props alone, so the check below is not run on scenery, which has no progress bar point.
class PropModelTest : public ModelTest {};

TEST_P(PropModelTest, ProgressBarPointIsAboveTheProp) {
    const Built model = GetParam().build(parent);
    const auto point = std::find_if(model.parts.begin(), model.parts.end(),
                                    [](const Part& p) { return p.first == "progressBarPoint"; });
    // Stops the test before the end iterator would be dereferenced.
    ASSERT_NE(point, model.parts.end());
    // Compared with the highest drawn point in the pose the builder leaves, before anything is
    // tipped or filled.
    EXPECT_GT(point->second->Position().y, Union(RenderersUnder(*model.root)).max.y);
}

INSTANTIATE_TEST_SUITE_P(Props, PropModelTest, ::testing::ValuesIn(kProps),
                         [](const auto& model) { return model.param.name; });

// Base for checks on particular models. Most cases leave the parent where it was created, so
// positions measured in world space can be read as positions in the model.
class PropTest : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::GameObject& parent = engine.CreateObject("Rig");
};

TEST_F(PropTest, APressFromTheCameraSideFindsTheBucket) {
    // Off the origin, so the collider has to follow its parent for the rays to meet it.
    parent.GetTransform().SetPosition({1, 0, -0.5f});
    const BucketParts bucket = Bucket(parent);
    const engine::Bounds body = Union(RenderersUnder(*bucket.body));
    // From where a phase camera stands (a few metres off, above) to points over the body.
    const glm::vec3 cameras[] = {{3, 5, -7}, {1, 1.5f, -4}, {-2, 2, -2.5f}};
    // The middle of the body, then 5 cm above its lowest and 5 cm below its highest point. With
    // three cameras that makes nine rays.
    const glm::vec3 targets[] = {body.Center(),
                                 {body.Center().x, body.min.y + 0.05f, body.Center().z},
                                 {body.Center().x, body.max.y - 0.05f, body.Center().z}};
    for (const glm::vec3& camera : cameras) {
        for (const glm::vec3& target : targets) {
            // The direction is scaled to unit length, which lets the 100 passed to Raycast count
            // as metres. The first camera is some 8 m from the bucket, well within it.
            const engine::Ray ray{camera, glm::normalize(target - camera)};
            engine::RaycastHit hit;
            ASSERT_TRUE(engine.Physics().Raycast(ray, 100.0f, hit));
            EXPECT_EQ(hit.collider, bucket.collider);
        }
    }
    // And the box holds the whole bucket.
    const engine::Bounds box = bucket.collider->WorldBounds();
    // Each corner is compared on all three axes; the 1e-4 only absorbs rounding.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(box.min, body.min + 1e-4f)));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(box.max, body.max - 1e-4f)));
}

TEST_F(PropTest, TheCementBagColliderHoldsTheSack) {
    const CementBagParts bag = CementBag(parent);
    // Only the renderers under the body are measured, so the collider need not enclose parts hung
    // elsewhere on the bag.
    const engine::Bounds sack = Union(RenderersUnder(*bag.body));
    const engine::Bounds box = bag.collider->WorldBounds();
    EXPECT_TRUE(glm::all(glm::lessThanEqual(box.min, sack.min + 1e-4f)));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(box.max, sack.max - 1e-4f)));
}

// The game's per-frame pose of the bucket: p1 tipped, the surface's parent turned back.
void Tip(const BucketParts& bucket, float degrees, float surfaceHeight) {
    // A positive turn about +z carries up towards -x, the pouring side. At 82 degrees the up
    // vector is about (-0.99, 0.14, 0).
    bucket.p1->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    // Cancels the tilt just given to p1, so it has to come after that line. The surface then stays
    // level as long as nothing between the two transforms is rotated.
    bucket.surfaceParent->SetLocalRotation(glm::inverse(bucket.p1->LocalRotation()));
    // Applied under the levelled parent, so the height runs straight up and down in the world even
    // when the bucket is tipped.
    bucket.level->SetLocalPosition({0, surfaceHeight, 0});
}

TEST_F(PropTest, TippingTheBucketPoursTowardsMinusXAndKeepsTheWaterLevel) {
    const BucketParts bucket = Bucket(parent);
    // The lip, floor and surface are stored as values before the tip, because the transforms they
    // come from move with it.
    const glm::vec3 lip = bucket.pourPoint->Position();
    const float floorAtRest = Union(RenderersUnder(*bucket.body)).min.y;
    const glm::vec3 surfaceAtRest = bucket.level->Position();
    // At rest the surface is inside the tub, between its floor and its lip.
    EXPECT_GT(surfaceAtRest.y, floorAtRest + 0.1f);
    EXPECT_LT(surfaceAtRest.y, lip.y);
    EXPECT_NEAR(surfaceAtRest.x, 0.0f, 1e-4f);

    Tip(bucket, 82.0f, -0.18f);
    // The mouth (the body's up) now faces -x; the lip stays where it was.
    const glm::vec3 mouth = bucket.body->GetTransform().Up();
    // After 82 degrees the x part is about -0.99, so the limit of -0.95 leaves room only for a few
    // degrees of difference.
    EXPECT_LT(mouth.x, -0.95f);
    // Holds only if p1 turns about a point close to the lip; a pivot at the bucket's middle would
    // swing the lip far beyond 3 cm.
    EXPECT_LT(glm::distance(bucket.pourPoint->Position(), lip), 0.03f);
    // The surface stays level, and with the curve's last height it is down at the lip.
    EXPECT_NEAR(glm::distance(bucket.level->Up(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
    EXPECT_LE(bucket.level->Position().y, lip.y);
}

TEST_F(PropTest, TroughWaterRisesFromAFilmToJustUnderTheRim) {
    const TroughParts trough = Trough(parent);
    const auto& mesh = *trough.water->SharedMesh();
    const float rim = Union(RenderersUnder(*trough.root)).max.y;
    const engine::Transform& water = trough.water->GetTransform();
    // One pass over the mesh finds its lowest vertex and counts those above y = 0, the ones the
    // shader is to lift. Vertices at or below 0 form the part that stays down.
    float lowest = std::numeric_limits<float>::max();
    int lifted = 0;
    for (const glm::vec3& v : mesh.Vertices()) {
        lowest = std::min(lowest, v.y);
        if (v.y > 0.0f) ++lifted;
    }
    EXPECT_GT(lifted, 4 * 4) << "a top fine enough to ripple";
    EXPECT_LE(lowest, 0.0f);
    // The shader lifts the top to "High" in object space: the trough's 0.03 to 0.40.
    const float film = water.TransformPoint({0, 0.03f, 0}).y;
    const float brimming = water.TransformPoint({0, 0.40f, 0}).y;
    EXPECT_GT(film, water.TransformPoint({0, lowest, 0}).y);
    // Together these two limits put the full water level between 2 and 12 cm below the rim.
    EXPECT_LT(brimming, rim - 0.02f);
    EXPECT_GT(brimming, rim - 0.12f);
    // And it sits inside the tub's walls.
    const engine::Bounds tub =
        Union(RenderersUnder(trough.root->GetTransform().Find("Trough Tub")->GetGameObject()));
    const engine::Bounds body = trough.water->WorldBounds();
    // At least 5 cm must remain between water and tub on each of the four sides. The tub is found
    // by its object name, so renaming that child breaks the lookup above.
    EXPECT_GT(body.min.x, tub.min.x + 0.05f);
    EXPECT_LT(body.max.x, tub.max.x - 0.05f);
    EXPECT_GT(body.min.z, tub.min.z + 0.05f);
    EXPECT_LT(body.max.z, tub.max.z - 0.05f);
}

TEST_F(PropTest, TheHeapStartsEmptyGrowsAboveTheWaterAndSpreadsWithinTheTrough) {
    const TroughParts trough = Trough(parent);
    engine::Transform& heap = trough.cementHeap->GetTransform();
    // Flat in y but full size in x and z, so the game can grow the heap by scaling its height
    // alone.
    EXPECT_EQ(heap.LocalScale(), glm::vec3(1, 0, 1));
    // Taken while the heap is still flat. Measured after the scaling below, the heap itself could
    // raise this value and the comparison with the rim would prove nothing.
    const float rim = Union(RenderersUnder(*trough.root)).max.y;
    const float brimming = trough.water->GetTransform().TransformPoint({0, 0.40f, 0}).y;

    heap.SetLocalScale({1, 1, 1});
    const engine::Bounds full = trough.cementHeap->WorldBounds();
    EXPECT_GT(full.max.y, brimming);
    EXPECT_LT(full.max.y, rim + 0.05f);

    // Three times as wide at full height. The heap may pass the water's box by 1 cm at most on
    // each side, yet must cover over 80 per cent of its width in x.
    heap.SetLocalScale({3, 1, 3});
    const engine::Bounds spread = trough.cementHeap->WorldBounds();
    const engine::Bounds inside = trough.water->WorldBounds();
    EXPECT_GT(spread.min.x, inside.min.x - 0.01f);
    EXPECT_LT(spread.max.x, inside.max.x + 0.01f);
    EXPECT_GT(spread.min.z, inside.min.z - 0.01f);
    EXPECT_LT(spread.max.z, inside.max.z + 0.01f);
    EXPECT_GT(spread.Size().x, 0.8f * inside.Size().x) << "spreads over most of the floor";
}

TEST_F(PropTest, TheBucketsInnerWaterIsNotLiftedByTheTroughsHeight) {
    const BucketParts bucket = Bucket(parent);
    // The water shader lifts what lies above y = 0 in object space, as the trough test relies on.
    // With no vertex above it, the shader's height leaves this mesh where it is.
    for (const glm::vec3& v : bucket.innerBucket->SharedMesh()->Vertices())
        EXPECT_LE(v.y, 0.0f);
    EXPECT_EQ(bucket.innerBucket->SharedMaterial()->Shader(), engine::shaders::kWater);
    // With a material of its own, one bucket's water can be changed without altering others that
    // use the same shared one.
    EXPECT_TRUE(bucket.innerBucket->HasOwnMaterial());
    // The water fills the tub below the surface.
    const engine::Bounds water = bucket.innerBucket->WorldBounds();
    // The water reaches more than 15 cm below the surface and at least up to it, so no gap shows
    // between the two.
    EXPECT_LT(water.min.y, bucket.level->Position().y - 0.15f);
    EXPECT_GE(water.max.y, bucket.level->Position().y);
}

TEST_F(PropTest, EmptyingTheBagSinksItsCementIntoTheSack) {
    const CementBagParts bag = CementBag(parent);
    // The parts struct hands out the cap's transform, so the renderer is fetched from the object
    // that carries it.
    const auto* cap = bag.cementCap->GetGameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(cap, nullptr);
    const engine::Bounds sack = Union(RenderersUnder(*bag.body));
    EXPECT_GT(cap->WorldBounds().max.y, sack.max.y - 0.08f) << "showing in the mouth when full";
    // Stands for the emptied bag. The cap's top must go from less than 8 cm below the sack's top
    // to more than 15 cm below it, while its underside stays above the sack's lowest point.
    bag.cementCap->SetLocalPosition({0, -0.2f, 0});
    EXPECT_LT(cap->WorldBounds().max.y, sack.max.y - 0.15f) << "down inside when empty";
    EXPECT_GT(cap->WorldBounds().min.y, sack.min.y) << "still within the sack";
}

TEST_F(PropTest, TheWhiskSpinsAboutTheShaft) {
    const DrillMixerParts mixer = DrillMixer(parent);
    const auto whisk = RenderersUnder(mixer.p1->GetGameObject());
    ASSERT_FALSE(whisk.empty());
    const engine::Bounds still = Union(whisk);
    EXPECT_NEAR(still.min.y, 0.0f, 0.03f) << "the whisk's tip is the mixer's origin";
    // Turning about the vertical axis keeps all heights. A whisk centred on the shaft also keeps
    // its centre, though its box may grow or shrink in width.
    mixer.p1->SetLocalRotation(glm::angleAxis(glm::radians(37.0f), glm::vec3(0, 1, 0)));
    // Uses the same renderer list as before, since the pointers stay valid and only their world
    // bounds have changed.
    const engine::Bounds turned = Union(whisk);
    EXPECT_NEAR(turned.Center().x, 0.0f, 0.02f);
    EXPECT_NEAR(turned.Center().z, 0.0f, 0.02f);
    EXPECT_NEAR(turned.min.y, still.min.y, 1e-4f);
    // The whisk is under the drill, on its axis.
    const engine::Bounds drill = Union(RenderersUnder(mixer.p0->Find("Drill")->GetGameObject()));
    // The drill's top has to be more than half a metre above the whisk's.
    EXPECT_GT(drill.max.y, still.max.y + 0.5f);
}

TEST_F(PropTest, TheSlabPoursInsideTheFormworkToWhereTheFrameStands) {
    const PlotBaseParts plot = PlotBase(parent);
    engine::Transform& slab = plot.slab->GetTransform();
    // Like the trough's heap, the slab starts flat and is poured by raising its y scale; at 1 it
    // has its full 0.2 height.
    EXPECT_EQ(slab.LocalScale(), glm::vec3(1, 0, 1));
    slab.SetLocalScale({1, 1, 1});
    const engine::Bounds poured = Union(RenderersUnder(*plot.slab));
    EXPECT_NEAR(poured.min.y, 0.0f, 1e-4f);
    EXPECT_NEAR(poured.max.y, 0.2f, 1e-4f);
    EXPECT_NEAR(poured.Size().x, 8.0f, 1e-3f);
    EXPECT_NEAR(poured.Size().z, 6.0f, 1e-3f);
    // The boards stand round it, the stakes outside them.
    const engine::Bounds boards = Union(RenderersUnder(*plot.formwork));
    const engine::Bounds stakes = Union(RenderersUnder(*plot.stakes));
    // Axes 0 and 2 are x and z. On each side the order from the inside out is concrete, boards,
    // stakes.
    for (const int axis : {0, 2}) {
        EXPECT_LT(boards.min[axis], poured.min[axis]);
        EXPECT_GT(boards.max[axis], poured.max[axis]);
        EXPECT_LT(stakes.min[axis], boards.min[axis]);
        EXPECT_GT(stakes.max[axis], boards.max[axis]);
    }
}

TEST_F(PropTest, TheHouseStagesStackOnTheSlab) {
    // Where the phases put them: on the slab's top, then on the walls, then on the rafters.
    engine::GameObject& frameAt = engine.CreateObject("Frame", &parent.GetTransform());
    // 0.2 is the top of the poured slab. The frame is 2.4 high, so the beams go at 0.2 + 2.4 =
    // 2.6, and the roof 0.2 above that at 2.8.
    frameAt.GetTransform().SetLocalPosition({0, 0.2f, 0});
    engine::GameObject& beamsAt = engine.CreateObject("Beams", &parent.GetTransform());
    beamsAt.GetTransform().SetLocalPosition({0, 2.6f, 0});
    engine::GameObject& roofAt = engine.CreateObject("Roof", &parent.GetTransform());
    roofAt.GetTransform().SetLocalPosition({0, 2.8f, 0});
    const engine::Bounds frame = Union(RenderersUnder(HouseFrame(frameAt)));
    const engine::Bounds beams = Union(RenderersUnder(Beams(beamsAt)));
    const engine::Bounds roof = Union(RenderersUnder(Roof(roofAt)));

    EXPECT_NEAR(frame.min.y, 0.2f, 1e-4f);
    EXPECT_NEAR(frame.max.y, 2.6f, 1e-4f);
    EXPECT_LE(frame.Size().x, 8.0f);
    EXPECT_LE(frame.Size().z, 6.0f);
    // The joists rest on the top plate; the beams reach past the walls.
    EXPECT_NEAR(beams.min.y, 2.6f, 0.1f);
    for (const int axis : {0, 2}) {
        EXPECT_LT(beams.min[axis], frame.min[axis]);
        EXPECT_GT(beams.max[axis], frame.max[axis]);
        // And the roof covers them all.
        EXPECT_LT(roof.min[axis], beams.min[axis]);
        EXPECT_GT(roof.max[axis], beams.max[axis]);
    }
    EXPECT_GT(roof.max.y, beams.max.y);
    // The roof's top must clear the beams' highest point, but by less than 0.4, so that it does
    // not float above the rafters.
    EXPECT_LT(roof.max.y, beams.max.y + 0.4f);
}

TEST_F(PropTest, TheStreetRunsInFrontOfThePlotsAndNothingGrowsOnThem) {
    const engine::GameObject& ground = Ground(parent);
    // Plot centres along the street, 14 apart. Each site reaches 5 to either side, so the row runs
    // from x = -5 to x = 33.
    const glm::vec3 plots[] = {{0, 0, 0}, {14, 0, 0}, {28, 0, 0}};
    int checked = 0;
    for (const engine::MeshRenderer* renderer : RenderersUnder(ground)) {
        const std::string& material = renderer->SharedMaterial()->Name();
        const engine::Bounds bounds = renderer->WorldBounds();
        // Surfaces are told apart by material name. The road must run past both ends of the row
        // and lie between z = -16 and z = -5.5, half a metre clear of the sites' front edge at -5.
        if (material == "Asphalt") {
            EXPECT_LT(bounds.min.x, -5.0f);
            EXPECT_GT(bounds.max.x, 33.0f);
            EXPECT_LT(bounds.max.z, -5.5f) << "in front of the plots";
            EXPECT_GT(bounds.min.z, -16.0f);
        }
        if (material != "Wood" && material != "Leaves") continue;
        // Trees and bushes stand clear of each 10 x 10 m site.
        const engine::Transform& pose = renderer->GetTransform();
        // Goes through the vertices rather than the renderer's box: one merged mesh may hold trees
        // on several sides of the plots, and its box would then cover the plots as well.
        for (const glm::vec3& local : renderer->SharedMesh()->Vertices()) {
            const glm::vec3 p = pose.TransformPoint(local);
            for (const glm::vec3& plot : plots) {
                // A point is on a site only if it is within 5 of the centre on both axes; being
                // level with a plot but behind it is fine.
                EXPECT_FALSE(std::abs(p.x - plot.x) < 5.0f && std::abs(p.z - plot.z) < 5.0f)
                    << material << " at " << p.x << ", " << p.z;
            }
            ++checked;
        }
    }
    // If the materials were renamed, the loop would skip everything and pass without testing. The
    // count turns that into a failure.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace content::models
