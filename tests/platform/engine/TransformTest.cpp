/*
 * Checks the transform hierarchy by arithmetic: world against local poses, axes, angles, aiming
 * and lookup by path. Expected values are small whole numbers that can be worked out by hand.
 * Changes are made to a parent and read from its descendants, since a world pose is derived from
 * everything above it. A turn of 90 degrees about Y takes +z to +x, and many of the values rest on
 * that.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/engine/Engine.h"

namespace {

using engine::Engine;

// Compares each component to within 1e-4, as rotations leave rounding errors. On failure it prints
// the first argument, so pass the measured value first.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Engine engine;
    auto& parent = engine.CreateObject("parent").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    auto& child = engine.CreateObject("child").GetTransform();
    child.SetPosition({10, 0, 4});

    child.SetParent(&parent, true);
    ExpectNear(child.Position(), {10, 0, 4});
    // The child is 4 away from the parent in the world, and the parent's scale of 2 makes that 2
    // in local units.
    ExpectNear(child.LocalPosition(), {-2, 0, 0});  // +Z of the world is -X of the turned parent

    child.SetParent(nullptr, false);
    // With false the local position is kept, so the old local (-2, 0, 0) becomes the world
    // position.
    ExpectNear(child.Position(), {-2, 0, 0});
}

TEST(TransformTest, AxesFollowRotationAndWorldFollowsParentMoves) {
    Engine engine;
    auto& parent = engine.CreateObject("p").GetTransform();
    auto& child = engine.CreateObject("c", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    parent.SetEulerAngles({0, 90, 0});
    ExpectNear(parent.Forward(), {1, 0, 0});
    ExpectNear(parent.Right(), {0, 0, -1});
    ExpectNear(child.Position(), {1, 0, 0});
    parent.SetPosition({0, 5, 0});
    ExpectNear(child.Position(), {1, 5, 0});
}

// Every derived value is cached: each must follow a change two levels up after it was read.
TEST(TransformTest, ReadWorldPosesFollowEveryChangeAboveThem) {
    Engine engine;
    auto& top = engine.CreateObject("top").GetTransform();
    auto& middle = engine.CreateObject("middle", &top).GetTransform();
    auto& child = engine.CreateObject("child", &middle).GetTransform();
    middle.SetLocalPosition({0, 0, 1});
    child.SetLocalPosition({0, 0, 1});
    // Fills the caches before a change. Without these reads the values would be computed fresh
    // afterwards, and a cache left stale would go unnoticed.
    const auto read = [&] {
        child.Position();
        child.Rotation();
        child.LossyScale();
        middle.InverseTransformPoint({0, 0, 0});
    };

    read();
    top.SetEulerAngles({0, 90, 0});
    // The two local offsets of 1 add up to 2 along +z, which the turn at the top swings to +x.
    ExpectNear(child.Position(), {2, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(middle.InverseTransformPoint({1, 0, 0}), {0, 0, 0});

    read();
    top.SetLocalScale({3, 3, 3});
    // The scale at the top stretches both offsets: 3 + 3 = 6.
    ExpectNear(child.Position(), {6, 0, 0});
    ExpectNear(child.LossyScale(), {3, 3, 3});
    // The middle is now at (3, 0, 0). The point lies 3 further along its forward axis, and
    // dividing by the scale of 3 gives 1.
    ExpectNear(middle.InverseTransformPoint({6, 0, 0}), {0, 0, 1});

    read();
    top.SetPosition({0, 5, 0});
    ExpectNear(child.Position(), {6, 5, 0});
    ExpectNear(middle.InverseTransformPoint({3, 5, 0}), {0, 0, 0});
    // Setting what a transform already has keeps it, and what hangs below it, where they are.
    top.SetPosition({0, 5, 0});
    ExpectNear(child.Position(), {6, 5, 0});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    for (const glm::vec3 angles :
         {glm::vec3(10, 20, 30), glm::vec3(80, 200, 5), glm::vec3(0, 0, 0)}) {
        // The angles are compared as numbers, so 200 has to come back as 200 and not as the equal
        // turn of -160.
        ExpectNear(engine::EulerFromQuat(engine::QuatFromEuler(angles)), angles);
    }
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
    Engine engine;
    auto& eye = engine.CreateObject("eye").GetTransform();
    eye.SetPosition({0, 0, 0});
    eye.LookAt({3, 0, 4});
    // The target is 5 away, so the direction is (3, 0, 4) / 5.
    ExpectNear(eye.Forward(), {0.6f, 0, 0.8f});
}

TEST(TransformTest, LookingStraightDownKeepsTheHeading) {
    Engine engine;
    auto& eye = engine.CreateObject("eye").GetTransform();
    eye.SetEulerAngles({0, 90, 0});  // facing +x
    eye.SetPosition({0, 10, 0});
    eye.LookAt({0, 0, 0});
    ExpectNear(eye.Forward(), {0, -1, 0});
    // Looking down leaves no heading in the forward axis, so it is carried by the up axis, which
    // points to +x where the eye faced before.
    ExpectNear(eye.Up(), {1, 0, 0});
}

TEST(TransformTest, FindFollowsAPathOfNames) {
    Engine engine;
    auto& root = engine.CreateObject("root").GetTransform();
    auto& a = engine.CreateObject("a", &root).GetTransform();
    auto& b = engine.CreateObject("b", &a).GetTransform();
    // The path starts below the transform that is asked, so "root" is not part of it.
    EXPECT_EQ(root.Find("a/b"), &b);
    EXPECT_EQ(root.Find("a/x"), nullptr);
    // True although b is two levels down: any ancestor counts, not just the direct parent.
    EXPECT_TRUE(b.IsChildOf(root));
}

}  // namespace
