/*
 * Checks that running tweens do not touch the heap once they are set up. Number, vector and
 * rotation tweens loop without end, and the update of zero seconds takes them in before the count
 * begins, so the cost of setting up is left out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/tween/TweenRunner.h"
#include "tests/platform/engine/tween/TweenTestSupport.h"
#include "tests/support/AllocationCounter.h"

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

    // Two seconds cover several turns of each loop, so restarts and reversals are measured as
    // well.
    const int allocations = testing_support::AllocationsDuring([&] {
        for (int frame = 0; frame < 120; ++frame)
            runner.Update(1.0f / 60.0f);
    });

    EXPECT_EQ(allocations, 0);
    // The number tweens alone make 100 * 120 update calls; a greater count shows that the tweens
    // really played.
    EXPECT_GT(callbacks, 100 * 120);
}

}  // namespace
}  // namespace engine
