/*
 * Follows a pointer press from the input queue, through the main camera's view, to the component
 * on the object whose collider lies under it. Presses are queued in screen coordinates and
 * delivered by the next Step, so the test steps after queuing and then reads the counters.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

class Pressable : public engine::Component {
public:
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
    int downs = 0;
    int ups = 0;
};

TEST(PointerTest, PressOnAColliderSeenByTheMainCameraReachesItsObject) {
    engine::Engine engine;
    engine.CreateObject("camera").AddComponent<engine::Camera>();  // at the origin, facing +z
    engine::GameObject& box = engine.CreateObject("box");
    box.GetTransform().SetPosition({0, 0, 5});
    box.AddComponent<engine::BoxCollider>();
    auto& pressable = box.AddComponent<Pressable>();

    // The centre is worked out from the engine's own screen size, so the test holds for whatever
    // size that is.
    const auto& screen = engine.Cameras().GetScreen();
    const glm::vec2 centre(static_cast<float>(screen.Width()) / 2.0f,
                           static_cast<float>(screen.Height()) / 2.0f);
    engine.GetInput().QueuePointerDown({5.0f, 5.0f});  // a corner: nothing there
    engine.Step(0.02f);
    engine.GetInput().QueuePointerUp({5.0f, 5.0f});
    engine.Step(0.02f);
    EXPECT_EQ(pressable.downs, 0);

    engine.GetInput().QueuePointerDown(centre);
    engine.Step(0.02f);
    // Press and release go into separate frames, and the component is expected to get one of each.
    engine.GetInput().QueuePointerUp(centre);
    engine.Step(0.02f);
    EXPECT_EQ(pressable.downs, 1);
    EXPECT_EQ(pressable.ups, 1);
}

}  // namespace
