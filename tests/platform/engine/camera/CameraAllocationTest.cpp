/*
 * Starts a blend between two virtual cameras that share a moving target, then counts allocations
 * over thirty direct camera updates and expects zero.
 */
#include <gtest/gtest.h>

#include "tests/platform/engine/camera/CameraTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace engine::test {
namespace {

using CameraAllocationTest = CameraFixture;

TEST_F(CameraAllocationTest, FollowingAndBlendingAllocateNothingPerFrame) {
    Transform& tool = engine.CreateObject("tool").GetTransform();
    VirtualCamera& a = AddVirtualCamera("a", 1);
    VirtualCamera& b = AddVirtualCamera("b", 0, {0, 5, -5});
    for (VirtualCamera* view : {&a, &b}) {
        view->SetFollow(&tool);
        view->SetLookAt(&tool);
    }
    b.Body().followOffset = {0, 5, -5};
    engine.Cameras().AddLiveCameraListener([](VirtualCamera*, VirtualCamera*) {});
    // The first live camera is cut to, so "a" needs a frame of its own before "b" takes over;
    // otherwise no blend would start.
    Frames(1);
    b.SetPriority(2);
    Frames(1);
    ASSERT_TRUE(engine.Cameras().IsBlending());

    const int allocations = testing_support::AllocationsDuring([&] {
        for (int frame = 0; frame < 30; ++frame) {
            tool.Translate({0.1f, 0, 0});
            engine.Cameras().LateUpdate();
        }
    });
    // If the blend had ended early, part of the count would have missed the blending path.
    EXPECT_TRUE(engine.Cameras().IsBlending());
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace engine::test
