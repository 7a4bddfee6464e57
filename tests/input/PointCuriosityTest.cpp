/*
 * Checks how a follow point trails the tool and how the phase camera is aimed and panned, for both
 * kinds of curiosity, and then tests the smoothing function by itself. The shared rig builds the
 * scene but leaves Init to the tests, so that each can set its options first. After Init a test
 * moves the tool, runs frames and reads the point or the camera offsets. Positions are compared
 * with a tolerance, wider where the point only approaches its goal.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "input/PointCuriosity.h"
#include "input/PointCuriosityInitDynamic.h"
#include "platform/engine/SmoothDamp.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/VirtualCamera.h"
#include "tests/support/GameFixture.h"

namespace {

// The tolerance holds for each axis separately. Tests that wait for smoothing to settle pass 1e-3,
// because the point comes close to its target without having to land on it.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
        << actual.x << ", " << actual.y << ", " << actual.z;
}

// A rig as content builds it: the follow point with its two camera targets as children,
// a phase camera and the tool.
template <class Curiosity>
class CuriosityRig : public testing_support::GameFixture {
protected:
    CuriosityRig() {
        engine->CreateObject("MainCamera").AddComponent<engine::Camera>();
        auto& point = engine->CreateObject("curiosity");
        curiosity = &point.AddComponent<Curiosity>();
        // Both camera targets are children of the point, so moving the point carries them along
        // and their local offsets stay the same.
        curiosity->_camFollow =
            &engine->CreateObject("follow", &point.GetTransform()).GetTransform();
        curiosity->_camFollow->SetLocalPosition({0.0f, 6.0f, -8.0f});
        curiosity->_camLook = &engine->CreateObject("look", &point.GetTransform()).GetTransform();
        curiosity->_lerp = 0.2f;
        camera = &engine->CreateObject("phase camera").AddComponent<engine::VirtualCamera>();
        // Deliberately not where the rig's own offset would put it: the tool at (2, 0, 3) plus (0,
        // 6, -8) is (2, 6, -5). The dynamic test can thus tell which of the two places was kept.
        camera->GetTransform().SetPosition({1.0f, 7.0f, -9.0f});
        tool = &engine->CreateObject("tool").GetTransform();
        tool->SetPosition({2.0f, 0.0f, 3.0f});
    }

    Curiosity* curiosity = nullptr;
    engine::VirtualCamera* camera = nullptr;
    engine::Transform* tool = nullptr;
};

using PointCuriosityTest = CuriosityRig<PointCuriosity>;
using PointCuriosityInitDynamicTest = CuriosityRig<PointCuriosityInitDynamic>;

TEST_F(PointCuriosityTest, InitAimsThePhaseCameraAtTheFollowPoint) {
    curiosity->Init(tool, camera);
    EXPECT_EQ(camera->Follow(), curiosity->_camFollow);
    EXPECT_EQ(camera->LookAt(), curiosity->_camLook);
}

TEST_F(PointCuriosityTest, TrailsTheToolSmoothlyWithoutOvershoot) {
    curiosity->_smoothFollowType = true;
    curiosity->_applayDeadZone = false;
    curiosity->Init(tool, camera);
    // The point still stands at the origin here, since Init does not move it to the tool; the
    // first frame must therefore show a small step from 0.
    tool->SetPosition({4.0f, 0.0f, 6.0f});
    Frames(1);
    const glm::vec3 first = curiosity->GetTransform().Position();
    EXPECT_GT(first.x, 0.0f);
    EXPECT_LT(first.x, 0.5f);  // eases in
    float previous = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        const float x = curiosity->GetTransform().Position().x;
        // Comparing each frame with the one before catches any step backwards, and the limit of 4
        // catches an overshoot that the final position alone would hide.
        EXPECT_GE(x, previous);
        EXPECT_LE(x, 4.0f);
        previous = x;
    }
    ExpectNear(curiosity->GetTransform().Position(), {4.0f, 0.0f, 6.0f}, 1e-3f);
}

TEST_F(PointCuriosityTest, WithoutSmoothFollowItHoldsWhereTheToolStarted) {
    curiosity->_smoothFollowType = false;
    curiosity->_applayDeadZone = false;
    curiosity->Init(tool, camera);
    // The tool moves before the first frame has run, yet the point ends at (2, 0, 3), so the goal
    // is taken during Init and not in the first update.
    tool->SetPosition({-5.0f, 0.0f, 0.0f});
    Frames(120);
    ExpectNear(curiosity->GetTransform().Position(), {2.0f, 0.0f, 3.0f}, 1e-3f);
}

// Where the tool is seen, as fractions of the screen, and how far that frame pans.
struct DeadZoneCase {
    const char* name;
    glm::vec2 seenAt;
    // World units for one frame: x answers to the horizontal place on the screen and z to the
    // vertical one.
    glm::vec3 pan;
};

class DeadZoneTest : public PointCuriosityTest, public testing::WithParamInterface<DeadZoneCase> {};

TEST_P(DeadZoneTest, PansByTheOvershootOutsideTheMiddleBand) {
    const DeadZoneCase& c = GetParam();
    curiosity->Init(tool, camera);
    // Starting from offsets other than zero shows that a pan is added to what is there and does
    // not replace it. Both offsets start equal because the test ends by requiring them to be
    // equal.
    camera->Aim().trackedObjectOffset = {0.5f, 0.0f, 0.25f};
    camera->Body().followOffset = {0.5f, 0.0f, 0.25f};
    Frames(1);
    const engine::Camera& view = *engine->Cameras().MainCamera();
    const engine::Screen& screen = engine->Cameras().GetScreen();
    // Read after a full frame, so that a pan caused by the tool's starting place is not counted in
    // the difference.
    const glm::vec3 before = camera->Aim().trackedObjectOffset;
    // The tool is placed through the main camera, so the case's fractions hold wherever that
    // camera stands; the depth of 10 does not change where the tool is seen.
    tool->SetPosition(
        view.ScreenToWorldPoint({c.seenAt.x * static_cast<float>(screen.Width()),
                                 c.seenAt.y * static_cast<float>(screen.Height()), 10.0f}));
    Frames(1);
    ExpectNear(camera->Aim().trackedObjectOffset - before, c.pan);
    ExpectNear(camera->Body().followOffset, camera->Aim().trackedObjectOffset);
}

// The still band runs from 0.3 to 0.7 across and from 0.4 to 0.6 up the screen, and the pan is the
// distance beyond it. At 0.8 across that is 0.8 - 0.7 = 0.1. On the right the place is first
// clamped to 1, so 1.4 gives 1 - 0.7 = 0.3, while at the bottom nothing is clamped and -0.5 gives
// -0.5 - 0.4 = -0.9.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeadZoneTest,
    testing::Values(DeadZoneCase{"Middle", {0.5f, 0.5f}, {0.0f, 0.0f, 0.0f}},
                    DeadZoneCase{"InsideTheBandEdges", {0.69f, 0.59f}, {0.0f, 0.0f, 0.0f}},
                    DeadZoneCase{"EightyPercentRight", {0.8f, 0.5f}, {0.1f, 0.0f, 0.0f}},
                    DeadZoneCase{"Left", {0.2f, 0.5f}, {-0.1f, 0.0f, 0.0f}},
                    DeadZoneCase{"BeyondTheRightEdgeIsClamped", {1.4f, 0.5f}, {0.3f, 0.0f, 0.0f}},
                    DeadZoneCase{"Top", {0.5f, 0.75f}, {0.0f, 0.0f, 0.15f}},
                    DeadZoneCase{"Bottom", {0.5f, 0.3f}, {0.0f, 0.0f, -0.1f}},
                    // Below the screen the pan keeps going toward the tool.
                    DeadZoneCase{"BelowTheScreen", {0.5f, -0.5f}, {0.0f, 0.0f, -0.9f}},
                    DeadZoneCase{"Corner", {0.9f, 0.9f}, {0.2f, 0.0f, 0.3f}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PointCuriosityTest, TheDeadZoneCanBeSwitchedOff) {
    curiosity->_applayDeadZone = false;
    curiosity->Init(tool, camera);
    // Far off to the right, where an active dead zone would add to the offset in each of the three
    // frames.
    tool->SetPosition({100.0f, 0.0f, 3.0f});
    Frames(3);
    ExpectNear(camera->Aim().trackedObjectOffset, {0.0f, 0.0f, 0.0f});
}

TEST_F(PointCuriosityInitDynamicTest, StartsAtTheToolAndKeepsTheCameraWhereItStands) {
    curiosity->Init(tool, camera);
    // Checked before any frame has run: this kind jumps to the tool within Init, unlike the plain
    // one, which eases in from where it stood.
    ExpectNear(curiosity->GetTransform().Position(), {2.0f, 0.0f, 3.0f});
    ExpectNear(curiosity->_camFollow->Position(), {1.0f, 7.0f, -9.0f});
    ExpectNear(curiosity->_camLook->Position(), {2.0f, 0.0f, 3.0f});
    EXPECT_EQ(camera->Follow(), curiosity->_camFollow);
    EXPECT_EQ(camera->LookAt(), curiosity->_camLook);
    Frames(1);
    ExpectNear(camera->GetTransform().Position(), {1.0f, 7.0f, -9.0f});

    // The whole rig trails the tool, the camera with it.
    tool->SetPosition({5.0f, 0.0f, 3.0f});
    // The tool went 3 units along x, so the camera goes from 1 to 4 and keeps its height and
    // depth.
    Frames(120);
    ExpectNear(curiosity->GetTransform().Position(), {5.0f, 0.0f, 3.0f}, 1e-3f);
    ExpectNear(camera->GetTransform().Position(), {4.0f, 7.0f, -9.0f}, 1e-3f);
}

TEST(SmoothDampTest, ArrivesInAboutTheSmoothingTimeWhateverTheFrameRate) {
    for (const float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 240.0f}) {
        glm::vec3 at(0.0f);
        // SmoothDamp keeps its speed here between calls, so it must live outside the inner loop
        // and start from zero again for each frame rate.
        glm::vec3 velocity(0.0f);
        // About 15, 30 and 120 steps, each set covering five smoothing times.
        const int frames = static_cast<int>(0.5f / dt);  // half a second, smoothing time 0.1
        for (int i = 0; i < frames; ++i)
            at = engine::SmoothDamp(at, {1.0f, 0.0f, 0.0f}, velocity, 0.1f, dt);
        EXPECT_NEAR(at.x, 1.0f, 0.05f) << dt;
        EXPECT_LE(at.x, 1.0f) << dt;
    }
    glm::vec3 velocity(0.0f);
    // With a time step of zero the point must stay where it is although the target is elsewhere; a
    // NaN from dividing by that step would fail the comparison too.
    const glm::vec3 still = engine::SmoothDamp({1, 2, 3}, {4, 5, 6}, velocity, 0.1f, 0.0f);
    ExpectNear(still, {1, 2, 3});
}

}  // namespace
