#include "tests/platform/engine/camera/CameraTestSupport.h"

namespace engine::test {
namespace {

class TargetTest : public CameraFixture {
protected:
    // Priority 1 makes this the live camera over the standby one with priority 0, and its position
    // is the starting point for the look-at directions below.
    TargetTest() : view(AddVirtualCamera("view", 1, {0, 0, -5})) {}

    Transform& AddTarget(const char* name, const glm::vec3& position) {
        Transform& target = engine.CreateObject(name).GetTransform();
        target.SetPosition(position);
        return target;
    }

    VirtualCamera& view;
};

TEST_F(TargetTest, FollowPlacesTheCameraAtTheTargetPlusTheOffsetInWorldAxes) {
    Transform& target = AddTarget("tool", {2, 0, 3});
    // The turn must have no effect. If the offset turned with the target, the camera would end at
    // (-4, 4, 3) instead of (2, 4, -3).
    target.SetEulerAngles({0, 90, 0});
    view.SetFollow(&target);
    view.Body().followOffset = {0, 4, -6};
    // Taken before the step, so a follow that also changed the rotation would be noticed.
    const glm::quat ownRotation = view.GetTransform().Rotation();
    Frames(1);
    ExpectNear(view.GetTransform().Position(), {2, 4, -3});
    ExpectNear(Shown(), {2, 4, -3});
    // Without a look-at target the camera keeps its own rotation.
    ExpectSameRotation(camera->GetTransform().Rotation(), ownRotation);

    target.SetPosition({-1, 1, 1});
    Frames(1);
    ExpectNear(Shown(), {-1, 5, -5});
}

TEST_F(TargetTest, LookAtTurnsTheCameraToTheTargetPlusTheTrackedOffset) {
    Transform& target = AddTarget("house", {0, 0, 5});
    view.SetLookAt(&target);
    view.Aim().trackedObjectOffset = {5, 0, 5};
    Frames(1);
    // From (0, 0, -5) to (5, 0, 10): its own position stays, its forward points there.
    ExpectNear(Shown(), {0, 0, -5});
    ExpectNear(camera->GetTransform().Forward(), glm::normalize(glm::vec3(5, 0, 15)));
    ExpectNear(camera->GetTransform().Up(), {0, 1, 0});
}

TEST_F(TargetTest, WithBothTargetsTheSameShiftOfBothOffsetsPans) {
    Transform& rig = AddTarget("rig", {0, 6, -6});
    Transform& look = AddTarget("look", {0, 0, 0});
    view.SetFollow(&rig);
    view.SetLookAt(&look);
    Frames(1);
    ExpectNear(Shown(), {0, 6, -6});
    ExpectNear(camera->GetTransform().Forward(), glm::normalize(glm::vec3(0, -1, 1)));
    const glm::quat before = camera->GetTransform().Rotation();

    const glm::vec3 shift{0.1f, 0, 0.25f};
    view.Aim().trackedObjectOffset += shift;
    // Both offsets start at zero, so copying one to the other moves the camera and the point it
    // looks at by the same amount. The direction between them, and so the rotation, stays as it
    // was.
    view.Body().followOffset = view.Aim().trackedObjectOffset;
    Frames(1);
    ExpectNear(Shown(), glm::vec3(0, 6, -6) + shift);
    ExpectSameRotation(camera->GetTransform().Rotation(), before);
}

TEST_F(TargetTest, LookingStraightDownKeepsTheHeading) {
    view.GetTransform().SetEulerAngles({0, 90, 0});
    // Exactly below the camera at (0, 0, -5), so the view direction is parallel to the world's up
    // axis and cannot fix the roll by itself. The earlier heading, +x after the 90 degree yaw, has
    // to decide it.
    Transform& ground = AddTarget("ground", {0, -10, -5});
    view.SetLookAt(&ground);
    Frames(1);
    ExpectNear(camera->GetTransform().Forward(), {0, -1, 0});
    // The screen's up points where the camera faced before.
    ExpectNear(camera->GetTransform().Up(), {1, 0, 0});
}

TEST_F(TargetTest, ADestroyedTargetLeavesTheCameraWhereItWas) {
    Transform& target = AddTarget("tool", {3, 0, 0});
    view.SetFollow(&target);
    Frames(1);
    ExpectNear(Shown(), {3, 0, 0});
    engine.DestroyImmediate(target.GetGameObject());
    // The camera must drop its reference as soon as the target is gone, before any further step;
    // otherwise the next update would read a destroyed transform.
    EXPECT_EQ(view.Follow(), nullptr);
    Frames(2);
    ExpectNear(Shown(), {3, 0, 0});
}

// Moves its object one unit along x in every LateUpdate.
class LateMover : public Component {
public:
    void LateUpdate() override { GetTransform().Translate({1, 0, 0}); }
};

TEST_F(TargetTest, ATargetMovedInLateUpdateIsFollowedInTheSameFrame) {
    Transform& target = AddTarget("tool", {0, 0, 0});
    target.GetGameObject().AddComponent<LateMover>();
    view.SetFollow(&target);
    Frames(1);
    // The target starts at 0 and moves to 1 during this frame's LateUpdate. A result of 0 would
    // mean the cameras were updated before the components and lag one frame behind.
    ExpectNear(Shown(), {1, 0, 0});
    Frames(1);
    ExpectNear(Shown(), {2, 0, 0});
}

}  // namespace
}  // namespace engine::test
