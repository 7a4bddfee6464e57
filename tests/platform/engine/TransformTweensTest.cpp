/*
 * Runs tweens on a transform under a moved and scaled parent, to tell those that work in world
 * space from those that work in local space. It then ends tweens early, by killing them and by
 * destroying their object. Time passes through the fixture's helper, in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/tween/TransformTweens.h"

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

class TransformTweensTest : public ::testing::Test {
protected:
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.25 s gives 15.5 and so
        // 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine.Step(1.0f / 60.0f);
    }

    engine::Engine engine;
    // Both references are made from `engine`, so they must stay declared below it.
    engine::Transform& parent = engine.CreateObject("parent").GetTransform();
    engine::Transform& moved = engine.CreateObject("moved", &parent).GetTransform();
};

TEST_F(TransformTweensTest, EachTweenReachesItsEndInItsSpace) {
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale(glm::vec3(2.0f));
    engine::TweenPosition(moved, {10, 4, 0}, 1.0f).SetEase(engine::Ease::Linear);
    engine::TweenLocalScale(moved, glm::vec3(3.0f), 1.0f);
    engine::TweenRotation(moved, glm::quat(glm::radians(glm::vec3(0, 90, 0))), 1.0f);
    Seconds(0.5f);
    // `moved` began at its parent's position, (10, 0, 0), and half of the way to y = 4 is 2.
    ExpectNear(moved.Position(), {10, 2, 0});
    Seconds(0.5f);
    ExpectNear(moved.Position(), {10, 4, 0});
    ExpectNear(moved.LocalPosition(), {0, 2, 0});  // the parent's scale halves local moves
    ExpectNear(moved.LocalScale(), glm::vec3(3.0f));
    ExpectNear(moved.Forward(), {1, 0, 0});

    engine::TweenLocalPosition(moved, {1, 0, 0}, 0.5f);
    // The first number is w, so this is the rotation that turns nothing, and forward returns to
    // +z.
    engine::TweenLocalRotation(moved, glm::quat(1, 0, 0, 0), 0.5f);
    Seconds(0.5f);
    // A local x of 1 is 2 in the world under the parent's scale, added to the parent's 10.
    ExpectNear(moved.Position(), {12, 0, 0});
    ExpectNear(moved.Forward(), {0, 0, 1});
}

TEST_F(TransformTweensTest, TheTweenBelongsToTheTransformsObject) {
    bool completed = false;
    engine::TweenLocalPosition(moved, {0, 5, 0}, 1.0f).OnComplete([&] { completed = true; });
    Seconds(0.5f);
    // Killing by the object ends it where it is.
    engine.Tweens().KillAll(&moved.GetGameObject());
    const glm::vec3 stopped = moved.LocalPosition();
    Seconds(1.0f);
    ExpectNear(moved.LocalPosition(), stopped);
    EXPECT_FALSE(completed);

    // Destroying the object (here with its parent) drops its tweens untouched.
    engine::TweenLocalScale(moved, glm::vec3(0.0f), 1.0f).OnComplete([&] { completed = true; });
    Seconds(0.25f);
    engine.DestroyImmediate(parent.GetGameObject());
    // The `moved` and `parent` references are dead from here on, so only the flag may be looked
    // at.
    Seconds(1.0f);
    EXPECT_FALSE(completed);
}

}  // namespace
