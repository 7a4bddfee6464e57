#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "tests/platform/engine/physics/PhysicsTestSupport.h"

// Counts heap allocations while a test asks for it. Replacing the global operators is the
// one way to see allocations made inside the physics world and the standard library.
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
    allocations = 0;
    counting = true;
    sweep();
    counting = false;
    EXPECT_GT(engine.Physics().ColliderCount(), 1600u);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace engine
