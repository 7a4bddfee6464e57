#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "core/cameras/CameraManager.h"
#include "input/CursorPath.h"
#include "input/CustomGameCursor.h"
#include "input/JoyStickManager.h"
#include "input/JoystickGameCursor.h"
#include "input/MoverBuildPhase.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/VirtualCamera.h"
#include "tests/support/GameFixture.h"

namespace {

using MyUtilites::EventManager;

// Compares axis by axis, so x, y and z may each be off by up to 1e-4; a NaN fails too, since it is
// never within the tolerance.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << actual.x << ", " << actual.y << ", " << actual.z;
}

class CursorTest : public testing_support::GameFixture {
protected:
    CursorTest() {
        // The main camera looks straight along +z.
        engine->CreateObject("MainCamera").AddComponent<engine::Camera>();
        anchor = &engine->CreateObject("anchor").GetTransform();
        auto& object = engine->CreateObject("cursor");
        cursor = &object.AddComponent<CustomGameCursor>();
        cursor->_anchorBoundsMouseController = anchor;
        // The drag tests see x stop at 2, so these are distances to either side of the anchor at
        // the origin, not full widths.
        cursor->_boundsMouseController = {2.0f, 0.0f, 2.0f};
    }

    // One frame with the pointer held at `at` (or lifted).
    void Hold(glm::vec2 at) {
        auto& input = engine->GetInput();
        // The first call presses and later calls move the same pointer, so the first Hold of a
        // drag only sets the point from which the next step is measured.
        if (!input.PointerHeld()) {
            input.QueuePointerDown(at);
        } else {
            input.QueuePointerMove(at);
        }
        Frames(1);
    }
    void Lift() {
        engine->GetInput().QueuePointerUp(engine->GetInput().PointerPosition());
        Frames(1);
    }
    glm::vec3 Where() const { return cursor->GetTransform().Position(); }

    engine::Transform* anchor = nullptr;
    CustomGameCursor* cursor = nullptr;
};

TEST_F(CursorTest, DragUpTheScreenMovesTheToolAwayFromTheCamera) {
    cursor->StartHandler();
    Hold({500, 500});
    Hold({500, 500});  // holding still moves nothing, not even on the first frame
    ExpectNear(Where(), {0, 0, 0});
    // Two steps of 100 pixels add 0.5 each, and screen y turns into world z.
    Hold({500, 600});
    Hold({500, 700});
    ExpectNear(Where(), {0, 0, 1});
}

TEST_F(CursorTest, DragStopsOnTheEdgeAndComesBackAtOnce) {
    cursor->StartHandler();
    Hold({0, 0});
    Hold({1000, 0});  // 5 units right, 3 beyond the edge
    ExpectNear(Where(), {2, 0, 0});
    // The drag goes on from the clamped 2, not from the 5 the finger reached: 100 pixels back are
    // 0.5, which gives 1.5. Had the excess been kept, 4.5 would still be clamped to 2.
    Hold({900, 0});
    ExpectNear(Where(), {1.5f, 0, 0});
}

TEST_F(CursorTest, ToolOnAPathKeepsToItsLineAndTurnsItsCorners) {
    // An L along the ground: out along +x, then away from the camera along +z.
    auto& path = engine->CreateObject("path").AddComponent<CursorPath>();
    path.GetTransform().SetPosition({-1, 0, 0});
    path._points = {{1, 0, 0}, {2, 0, 0}, {2, 0, 1.5f}};
    cursor->_path = &path;
    cursor->StartHandler();
    struct Step {
        glm::vec2 finger;
        glm::vec3 tool;
    };
    const Step steps[] = {
        {{500, 500}, {0, 0, 0}},      // pressed
        {{560, 500}, {0.3f, 0, 0}},   // along the line
        {{560, 700}, {0.3f, 0, 0}},   // straight across it, in one long slide: nothing
        {{640, 780}, {0.7f, 0, 0}},   // a slant: its part along the line
        {{740, 780}, {1, 0, 0}},      // beyond the corner the line turns away: to the corner
        {{740, 980}, {1, 0, 1}},      // up the second stretch
        {{740, 2000}, {1, 0, 1.5f}},  // past the line's end: it stops there
        {{740, 1900}, {1, 0, 1}},     // and comes back at once
    };
    for (const Step& step : steps) {
        Hold(step.finger);
        ExpectNear(Where(), step.tool);
    }
}

TEST_F(CursorTest, FocusBlockStopsDraggingAndTheFingerResumesWithoutAJump) {
    cursor->StartHandler();
    Hold({0, 0});
    EventManager::EmitEvent("SHOW_PANEL_UI_FOCUS");
    Hold({100, 0});  // the step already due still moves once
    const glm::vec3 blocked = Where();
    Hold({300, 0});
    Hold({500, 0});
    ExpectNear(Where(), blocked);
    EventManager::EmitEvent("HIDE_PANEL_UI_FOCUS");
    // Repeating the finger's place makes the next step start from 500, so the 400 pixels covered
    // while blocked are dropped and only the move to 600 counts.
    Hold({500, 0});
    Hold({600, 0});
    ExpectNear(Where(), blocked + glm::vec3(0.5f, 0, 0));
}

TEST_F(CursorTest, StartingTwiceRunsOneInputRoutine) {
    const int before = engine->Routines().RunningCount();
    cursor->StartHandler();
    cursor->StartHandler();
    Frames(1);
    EXPECT_EQ(engine->Routines().RunningCount(), before + 1);
    cursor->StopHandler();
    // The count is read a frame later, so the test does not demand that a stopped routine leaves
    // at once.
    Frames(1);
    EXPECT_EQ(engine->Routines().RunningCount(), before);
    Hold({0, 0});
    Hold({200, 0});
    ExpectNear(Where(), {0, 0, 0});
}

TEST_F(CursorTest, JoystickCursorStepsPerFrameAlongTheLiveViewWhileShown) {
    engine->CreateObject("CameraManager").AddComponent<CameraManager>();
    auto& view = engine->CreateObject("view").AddComponent<engine::VirtualCamera>();
    CameraManager::Instance()->SetCamera(&view);
    platform::vendors::OnScreenJoystick joystick;
    engine->CreateObject("joystick").AddComponent<JoyStickManager>()._joy = &joystick;
    auto& stick = engine->CreateObject("stick").AddComponent<JoystickGameCursor>();
    stick._sence = 0.1f;

    stick.StartHandler();
    EXPECT_TRUE(joystick.IsVisible());
    // Stick up becomes +z because the live view was never turned. Three long and three short
    // frames move 0.1 each, 0.6 in all.
    joystick.SetDirection({0.0f, 1.0f});
    Frames(3, 1.0f / 30.0f);
    Frames(3, 1.0f / 120.0f);  // the step does not depend on frame time
    ExpectNear(stick.GetTransform().Position(), {0, 0, 0.6f});
    stick.StopHandler();
    EXPECT_FALSE(joystick.IsVisible());
    Frames(3);
    ExpectNear(stick.GetTransform().Position(), {0, 0, 0.6f});
}

TEST_F(CursorTest, MoverArrivesAndCompletesAfterItsTime) {
    auto& target = engine->CreateObject("target").GetTransform();
    target.SetPosition({3, 0, 0});
    target.SetEulerAngles({0, 90, 0});
    auto& prop = engine->CreateObject("prop").GetTransform();
    auto& object = engine->CreateObject("mover");
    object.SetActive(false);
    auto& mover = object.AddComponent<MoverBuildPhase>();
    mover._typeComplete = TypeCompleteBuildPhase::ONLY_SELF;
    mover._data.push_back({&prop, {}, {}, &target, nullptr, nullptr});
    bool done = false;
    // A local struct cannot use the locals of the test around it, so it reaches the flag through a
    // pointer that must be set before Init.
    struct Listener : engine::Component {
        bool* done = nullptr;
        void Completed(BuildPhase*) { *done = true; }
    };
    auto& listener = engine->CreateObject("listener").AddComponent<Listener>();
    listener.done = &done;
    mover.Init(PhaseCallback::Bind(&listener, &Listener::Completed));
    Frames(54);  // 0.9 s
    EXPECT_FALSE(done);
    // That makes 62 frames, about 1.03 s, so completion must fall between 0.9 s and then, without
    // depending on the exact last frame.
    Frames(8);
    EXPECT_TRUE(done);
    ExpectNear(prop.Position(), {3, 0, 0});
    // A turn of 90 degrees about y takes forward from +z to +x, so this shows that the rotation
    // arrived along with the position.
    ExpectNear(prop.Forward(), {1, 0, 0});
}

}  // namespace
