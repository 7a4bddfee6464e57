#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/assert/Assert.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/VirtualCamera.h"
#include "platform/engine/physics/SphereCollider.h"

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

// A component of type T on a new object, enabled by a first frame.
template <class T>
T& Enabled(Engine& engine) {
    T& component = engine.CreateObject("with component").AddComponent<T>();
    engine.Step(0.02f);
    return component;
}

// The engine enables and disables a component in turn; a caller doing it again registers
// or unregisters it with its system twice.
template <class T>
void EnableTwice(Engine& engine) {
    Enabled<T>(engine).OnEnable();
}

template <class T>
void DisableTwice(Engine& engine) {
    T& component = Enabled<T>(engine);
    component.OnDisable();
    component.OnDisable();
}

void RemoveALiveCameraListenerNeverAdded(Engine& engine) {
    engine.Cameras().RemoveLiveCameraListener(42);
}

float tweened = 0.0f;

engine::Tween TweenOf(engine::TweenRunner& runner, const engine::Handle<GameObject>& owner) {
    return runner.To<float>(
        owner, [] { return tweened; }, [](float value) { tweened = value; }, 1.0f, 1.0f);
}

void TweenADestroyedOwner(Engine& engine) {
    GameObject& object = engine.CreateObject("gone");
    const engine::Handle<GameObject> owner = object.GetHandle();
    engine.DestroyImmediate(object);
    TweenOf(engine.Tweens(), owner);
}

void SequenceATweenOfAnotherRunner(Engine& engine) {
    const engine::Handle<GameObject> owner = engine.CreateObject("owner").GetHandle();
    engine::TweenRunner other;
    engine.Tweens().CreateSequence(owner).Append(TweenOf(other, owner));
}

INSTANTIATE_TEST_SUITE_P(
    Misuses, AssertionTest,
    testing::Values(Misuse{"DeadHandleFollowed", FollowADeadHandle,
                           "a handle was followed to a destroyed or missing target"},
                    Misuse{"ObjectCreatedUnderADestroyedParent", CreateUnderADestroyedParent,
                           "an object was created under a destroyed parent"},
                    Misuse{"FrameRunFromAnotherThread", RunAFrameFromAnotherThread,
                           "a frame was run from a thread not the engine's"},
                    Misuse{"ColliderAddedTwice", EnableTwice<engine::SphereCollider>,
                           "a collider was added to the physics world twice"},
                    Misuse{"ColliderRemovedTwice", DisableTwice<engine::SphereCollider>,
                           "a collider not in the physics world was removed"},
                    Misuse{"VirtualCameraRegisteredTwice", EnableTwice<engine::VirtualCamera>,
                           "a virtual camera was registered twice"},
                    Misuse{"VirtualCameraUnregisteredTwice", DisableTwice<engine::VirtualCamera>,
                           "a virtual camera not registered was unregistered"},
                    Misuse{"CameraRegisteredTwice", EnableTwice<engine::Camera>,
                           "a camera was registered twice"},
                    Misuse{"CameraUnregisteredTwice", DisableTwice<engine::Camera>,
                           "a camera not registered was unregistered"},
                    Misuse{"LiveCameraListenerNeverAddedRemoved",
                           RemoveALiveCameraListenerNeverAdded,
                           "a live-camera listener id that was never given out was removed"},
                    Misuse{"TweenForADestroyedOwner", TweenADestroyedOwner,
                           "a tween was made for an owner already destroyed"},
                    Misuse{"TweenOfAnotherRunnerSequenced", SequenceATweenOfAnotherRunner,
                           "a tween was placed in a sequence of another tween runner"}),
    [](const testing::TestParamInfo<Misuse>& tested) { return std::string(tested.param.name); });

}  // namespace
