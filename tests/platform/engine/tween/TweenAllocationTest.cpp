#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "platform/engine/tween/TweenRunner.h"
#include "tests/platform/engine/tween/TweenTestSupport.h"

// Counts heap allocations while a test asks for it. Replacing the global operators is
// the one way to see allocations made inside the runner and the standard library.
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

using test::Animated;
using test::FakeOwner;

TEST(TweenAllocationTest, SteadyUpdatesAllocateNothing) {
    TweenRunner runner;
    FakeOwner owner;
    std::vector<Animated<float>> numbers(100);
    std::vector<Animated<glm::vec3>> vectors(100);
    Animated<glm::quat> rotation;
    int callbacks = 0;
    for (auto& number : numbers) {
        runner.To(owner.Self(), number.Getter(), number.Setter(), 1.0f, 0.5f)
            .SetLoops(kEndlessLoops, LoopType::Yoyo)
            .OnUpdate([&] { ++callbacks; });
    }
    for (auto& vector : vectors) {
        runner.To(owner.Self(), vector.Getter(), vector.Setter(), glm::vec3(1.0f), 0.75f)
            .SetLoops(kEndlessLoops);
    }
    runner.CreateSequence(owner.Self())
        .Append(runner.To(owner.Self(), rotation.Getter(), rotation.Setter(),
                          glm::angleAxis(1.0f, glm::vec3(0, 1, 0)), 0.25f))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(kEndlessLoops, LoopType::Yoyo);
    runner.Update(0.0f);  // takes the new tweens in

    allocations = 0;
    counting = true;
    for (int frame = 0; frame < 120; ++frame)
        runner.Update(1.0f / 60.0f);
    counting = false;

    EXPECT_EQ(allocations, 0);
    EXPECT_GT(callbacks, 100 * 120);
}

}  // namespace
}  // namespace engine
