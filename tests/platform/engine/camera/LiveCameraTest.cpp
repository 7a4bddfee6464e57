/*
 * Covers which virtual camera is live, when the main camera cuts or blends to it, and what
 * listeners are told. The choice rules run as a table of action lists, each in its own engine; the
 * other tests use the shared fixture. Changes to priority or enabled state show up in the main
 * camera and in the listeners after a step, so the number and placing of frames between actions
 * matter in each test.
 */
#include <map>
#include <utility>
#include <vector>

#include "tests/platform/engine/camera/CameraTestSupport.h"

namespace engine::test {
namespace {

using LiveCameraTest = CameraFixture;

// What happens to a virtual camera, in order, before the camera update.
struct Action {
    enum Kind { Add, SetPriority, Disable, Enable } kind;
    const char* camera;
    int priority = 0;
};

// One scenario: the actions run in order without a frame between them, then the camera called
// `live` must be the live one.
struct TieCase {
    const char* name;
    std::vector<Action> actions;
    const char* live;
};

const TieCase kTieCases[] = {
    {"highest priority wins", {{Action::Add, "a", 5}, {Action::Add, "b", 1}}, "a"},
    {"tie goes to the one enabled last", {{Action::Add, "a", 3}, {Action::Add, "b", 3}}, "b"},
    {"a new priority makes it live last",
     {{Action::Add, "a", 3},
      {Action::Add, "b", 3},
      {Action::SetPriority, "a", 4},
      {Action::SetPriority, "a", 3}},
     "a"},
    {"the same priority again changes nothing",
     {{Action::Add, "a", 3}, {Action::Add, "b", 3}, {Action::SetPriority, "a", 3}},
     "b"},
    {"a disabled camera is never live",
     {{Action::Add, "a", 1}, {Action::Add, "b", 9}, {Action::Disable, "b"}},
     "a"},
    {"enabling again makes it live last",
     {{Action::Add, "a", 3}, {Action::Add, "b", 3}, {Action::Disable, "a"}, {Action::Enable, "a"}},
     "a"},
    {"negative priorities still count", {{Action::Add, "a", -4}, {Action::Add, "b", -2}}, "b"},
};

TEST(LiveCameraChoiceTest, TheLiveCameraHasTheHighestPriorityAndTiesGoToTheLatest) {
    for (const TieCase& c : kTieCases) {
        SCOPED_TRACE(c.name);
        // A new engine per case keeps cameras of earlier cases out of the choice.
        Engine local;
        std::map<std::string, VirtualCamera*> cameras;
        for (const Action& action : c.actions) {
            switch (action.kind) {
                case Action::Add: {
                    auto& added = local.CreateObject(action.camera).AddComponent<VirtualCamera>();
                    // Priority is set after the component is added, so in a tie the camera added
                    // later is also the later one to receive its priority.
                    added.SetPriority(action.priority);
                    cameras[action.camera] = &added;
                    break;
                }
                case Action::SetPriority:
                    cameras[action.camera]->SetPriority(action.priority);
                    break;
                case Action::Disable:
                    cameras[action.camera]->SetEnabled(false);
                    break;
                case Action::Enable:
                    cameras[action.camera]->SetEnabled(true);
                    break;
            }
        }
        // A single step after the whole list, so the choice depends on the remembered order of
        // enabling and priority changes, not on which camera was live in an earlier frame.
        local.Step(kFrame);
        EXPECT_EQ(local.Cameras().LiveCamera(), cameras[c.live]);
    }
}

// With no earlier live camera there is nothing to blend from, so position, rotation and field of
// view must match exactly after one frame.
TEST_F(LiveCameraTest, TheFirstLiveCameraIsCutToAndPosesTheMainCamera) {
    VirtualCamera& view = AddVirtualCamera("view", 1, {4, 5, 6}, 42.0f);
    view.GetTransform().SetEulerAngles({20, 90, 0});
    Frames(1);
    EXPECT_EQ(engine.Cameras().LiveCamera(), &view);
    EXPECT_FALSE(engine.Cameras().IsBlending());
    ExpectNear(Shown(), {4, 5, 6});
    ExpectSameRotation(camera->GetTransform().Rotation(), view.GetTransform().Rotation());
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 42.0f);
}

// The main camera's pose and lens are written only when some virtual camera is live; a scene
// without one can drive the camera by hand.
TEST_F(LiveCameraTest, WithoutVirtualCamerasTheMainCameraIsLeftAlone) {
    camera->GetTransform().SetPosition({1, 2, 3});
    camera->SetFieldOfView(35.0f);
    Frames(3);
    EXPECT_EQ(engine.Cameras().LiveCamera(), nullptr);
    ExpectNear(Shown(), {1, 2, 3});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 35.0f);
}

TEST_F(LiveCameraTest, ListenersHearEachChangeOnceWithBothCameras) {
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> heard;
    const int id = engine.Cameras().AddLiveCameraListener(
        [&](VirtualCamera* incoming, VirtualCamera* outgoing) {
            heard.emplace_back(incoming, outgoing);
        });
    VirtualCamera& a = AddVirtualCamera("a", 1);
    // The second frame has no change of live camera and must not produce another call.
    Frames(2);
    VirtualCamera& b = AddVirtualCamera("b", 2);
    Frames(2);
    // "a" is not live here, so disabling it is silent. Only the loss of "b" is heard, as a change
    // to null.
    a.SetEnabled(false);
    b.SetEnabled(false);
    Frames(1);
    using Change = std::pair<VirtualCamera*, VirtualCamera*>;
    // Pairs are (incoming, outgoing): null stands for no camera before the first one and after the
    // last one.
    EXPECT_EQ(heard, (std::vector<Change>{{&a, nullptr}, {&b, &a}, {nullptr, &b}}));

    engine.Cameras().RemoveLiveCameraListener(id);
    // This makes "a" live again, which would be a fourth entry if the listener were still
    // registered.
    a.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(LiveCameraTest, WhenTheLiveCameraIsDestroyedTheNextBlendsFromItsLastView) {
    AddVirtualCamera("low", 1, {10, 0, 0});
    VirtualCamera& high = AddVirtualCamera("high", 5, {0, 0, 0});
    VirtualCamera* outgoing = &high;
    engine.Cameras().AddLiveCameraListener(
        [&](VirtualCamera*, VirtualCamera* previous) { outgoing = previous; });
    Frames(1);
    // Destruction is deferred, so "high" still poses the camera during the next step and "low"
    // takes over only in the one after.
    engine.Destroy(high.GetGameObject());
    Frames(1);  // destroyed at the end of this frame
    Frames(1);
    EXPECT_EQ(outgoing, nullptr);
    EXPECT_TRUE(engine.Cameras().IsBlending());
    // The blend has only just begun, so the view is still at the position the destroyed camera
    // left behind, which the system must have kept itself.
    ExpectNear(Shown(), {0, 0, 0});
    // One second brings the view halfway from x = 0 to x = 10.
    Frames(1, 1.0f);
    ExpectNear(Shown(), {5, 0, 0});
}

TEST_F(LiveCameraTest, AfterATimeWithoutAnyTheNextLiveCameraIsCutTo) {
    VirtualCamera& first = AddVirtualCamera("first", 1, {1, 0, 0});
    Frames(1);
    first.SetEnabled(false);
    // This frame without a live camera is what turns the next change into a cut. Had "second" been
    // added before it, one camera would have replaced the other directly.
    Frames(1);
    AddVirtualCamera("second", 1, {9, 0, 0});
    Frames(1);
    EXPECT_FALSE(engine.Cameras().IsBlending());
    ExpectNear(Shown(), {9, 0, 0});
}

}  // namespace
}  // namespace engine::test
