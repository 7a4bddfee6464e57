#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/ui/ScreenInFront.h"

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

// What the game sees of the pointer, a frame at a time.
struct Seen {
    bool held, pressed, released;
    bool operator==(const Seen&) const = default;
};
Seen GameSees(const engine::Input& input) {
    return {input.PointerHeld(), input.PointerPressed(), input.PointerReleased()};
}

// A screen that opens in front of the game under a held finger takes the touch: the game
// sees it let go once, then nothing of it or of touches on the screen, and has the pointer
// back with the first touch after the screen closed and the finger came off it.
TEST(PointerTest, AScreenInFrontTakesEveryTouchFromTheGame) {
    engine::Engine engine;
    engine::Input& input = engine.GetInput();
    const glm::vec2 at{100.0f, 200.0f};
    input.QueuePointerDown(at);
    engine.Step(0.02f);
    EXPECT_EQ(GameSees(input), (Seen{true, true, false}));

    engine::GameObject& screen = engine.CreateObject("ad");
    screen.AddComponent<engine::ScreenInFront>();
    EXPECT_EQ(GameSees(input), (Seen{false, false, false}));
    EXPECT_TRUE(input.ScreenPointerHeld());
    engine.Step(0.02f);
    EXPECT_EQ(GameSees(input), (Seen{false, false, true})) << "the held touch is let go";
    const Seen nothing{false, false, false};
    for (const bool down : {false, true, false}) {
        if (down) {
            input.QueuePointerDown(at);
        } else {
            input.QueuePointerUp(at);
        }
        engine.Step(0.02f);
        EXPECT_EQ(GameSees(input), nothing);
        EXPECT_EQ(input.ScreenPointerPressed(), down);
    }
    // Closed under a finger put down on it: that touch stays the screen's until lifted.
    input.QueuePointerDown(at);
    engine.Step(0.02f);
    engine.Destroy(screen);
    engine.Step(0.02f);
    EXPECT_EQ(GameSees(input), nothing);
    input.QueuePointerUp(at);
    engine.Step(0.02f);
    EXPECT_EQ(GameSees(input), nothing);
    input.QueuePointerDown(at);
    engine.Step(0.02f);
    EXPECT_EQ(GameSees(input), (Seen{true, true, false}));
}

}  // namespace
