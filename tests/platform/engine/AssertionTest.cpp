/*
 * Breaks engine rules on purpose and expects the program to stop with a message naming the broken
 * one. Each table entry pairs a function that misuses an engine with the text it should provoke.
 * The single parameterised test runs that function in a death test, so the stop happens in a child
 * process and the test program carries on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/assert/Assert.h"

namespace {

using engine::Engine;
using engine::GameObject;

struct Misuse {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(Engine&)> misuse;
    const char* says;
};

class AssertionTest : public testing::TestWithParam<Misuse> {};

TEST_P(AssertionTest, StopsTheProgramAndSaysWhichPreconditionBroke) {
    if (!engine::kAssertionsOn) GTEST_SKIP() << "this build does not check preconditions";
    // The thread case starts a thread: the child process runs the test from the start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Misuse& misuse = GetParam();
    // The engine is made inside the statement, so it exists in the child alone. The text is
    // matched as a regular expression against the child's error output, so special characters in
    // `says` would need escaping.
    EXPECT_DEATH(
        {
            Engine engine;
            misuse.misuse(engine);
        },
        std::string("engine precondition broken: ") + misuse.says);
}

void FollowADeadHandle(Engine& engine) {
    GameObject& object = engine.CreateObject("gone");
    const engine::Handle<GameObject> handle = object.GetHandle();
    engine.DestroyImmediate(object);
    (void)handle->Name();
}

void CreateUnderADestroyedParent(Engine& engine) {
    GameObject& parent = engine.CreateObject("gone");
    engine.DestroyImmediate(parent);  // its memory lasts until the frame ends
    engine.CreateObject("orphan", &parent.GetTransform());
}

void RunAFrameFromAnotherThread(Engine& engine) {
    std::thread([&] { engine.Step(0.1f); }).join();
}

INSTANTIATE_TEST_SUITE_P(
    Misuses, AssertionTest,
    testing::Values(Misuse{"DeadHandleFollowed", FollowADeadHandle,
                           "a handle was followed to a destroyed or missing target"},
                    Misuse{"ObjectCreatedUnderADestroyedParent", CreateUnderADestroyedParent,
                           "an object was created under a destroyed parent"},
                    Misuse{"FrameRunFromAnotherThread", RunAFrameFromAnotherThread,
                           "a frame was run from a thread not the engine's"}),
    [](const testing::TestParamInfo<Misuse>& tested) { return std::string(tested.param.name); });

}  // namespace
