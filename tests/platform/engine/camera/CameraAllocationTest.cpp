#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "tests/platform/engine/camera/CameraTestSupport.h"

// Counts heap allocations while a test asks for it. Replacing the global operators is
// the one way to see allocations made inside the camera system and the standard library.
namespace {
bool counting = false;
int allocations = 0;
}  // namespace

// The replacement pairs malloc with free on purpose; GCC cannot see that once it inlines
// the operators, and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (counting)
        ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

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
    Frames(1);
    b.SetPriority(2);
    Frames(1);
    ASSERT_TRUE(engine.Cameras().IsBlending());

    counting = true;
    for (int frame = 0; frame < 30; ++frame) {
        tool.Translate({0.1f, 0, 0});
        engine.Cameras().LateUpdate();
    }
    counting = false;
    EXPECT_TRUE(engine.Cameras().IsBlending());
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace engine::test
