#include <gtest/gtest.h>

#include "tests/platform/engine/physics/PhysicsTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

using test::ContactRecorder;
using test::kStep;

// A tool sweeping back and forth over a field of trigger spheres, with contacts beginning,
// staying and ending every step, allocates nothing once it has crossed the field once.
TEST(StepAllocationTest, SteadySweepsAllocateNothing) {
    Engine engine;
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) {
            test::MakeSphere(engine, "piece",
                             {0.25f * static_cast<float>(i), 0, 0.25f * static_cast<float>(j)},
                             0.1f, true);
        }
    }
    GameObject& tool = test::MakeTool(engine, {0, 0, 0}, 0.3f);
    tool.AddComponent<ContactRecorder>().heard.reserve(100000);
    const auto sweep = [&] {
        for (int s = 0; s <= 100; ++s) {
            const float x = 0.1f * static_cast<float>(s);
            tool.GetTransform().SetPosition({x, 0, 5.0f - 0.5f * x});
            engine.Step(kStep);
        }
    };
    sweep();
    sweep();
    const int allocations = testing_support::AllocationsDuring(sweep);
    EXPECT_GT(engine.Physics().ColliderCount(), 1600u);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace engine
