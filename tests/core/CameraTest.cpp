/*
 * Checks which virtual camera is live and which field of view it gets. CameraAdaptiveFOV reads a
 * curve at the screen's height over width and leaves the result in its static FOV. CameraManager
 * gives that value to the camera it makes live, raises that camera to priority 2, drops the
 * previous one to 0 and records it in a history. The engine picks its live camera from the
 * priorities when a frame runs, so tests step a frame before asking for it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/cameras/CameraAdaptiveFOV.h"
#include "core/cameras/CameraManager.h"
#include "core/cameras/CameraTarget.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::VirtualCamera;
using MyUtilites::EventManager;

// From aspect ratio (height / width) to degrees: 40 at a square screen, 20 more per unit.
engine::Curve FovCurve() {
    return engine::Curve::Linear(1.0f, 40.0f, 3.0f, 80.0f);
}

// The field of view of the default phone screen, 1080 x 2340 pixels.
float PhoneFov() {
    // 2340 / 1080 is about 2.167, so the result is 40 + 1.167 * 20, about 63.33 degrees.
    return FovCurve().Evaluate(2340.0f / 1080.0f);
}

class CameraTest : public testing_support::GameFixture {
protected:
    // Every run of the game starts before any CameraAdaptiveFOV has woken.
    CameraTest() { CameraAdaptiveFOV::FOV = 60.0f; }
    // FOV is static and outlives the fixture, so it goes back to 60 for whatever runs next in the
    // same process.
    ~CameraTest() override { CameraAdaptiveFOV::FOV = 60.0f; }

    // The default of 35 matches none of the values the adaptive code yields here (60, 40, 63.33),
    // so a camera that was given the shared value can be told from one that was not.
    VirtualCamera& AddVirtualCamera(const char* name, int priority, float fieldOfView = 35.0f) {
        auto& camera = engine->CreateObject(name).AddComponent<VirtualCamera>();
        camera.SetPriority(priority);
        camera.SetFieldOfView(fieldOfView);
        return camera;
    }

    // Fills the field directly, without the priority and history changes of SetCamera; null means
    // that no camera is live. The manager first acts on the field when a frame runs, so filling it
    // after AddComponent is early enough.
    CameraManager& AddManager(VirtualCamera* liveAtStart) {
        auto& manager = engine->CreateObject("CameraManager").AddComponent<CameraManager>();
        manager._virtualCameraActive = engine::MakeHandle(liveAtStart);
        return manager;
    }

    // Woken as the scene wakes it: with its curve already in place.
    CameraAdaptiveFOV& WakeAdaptiveFov() {
        engine::GameObject& object =
            engine->Instantiate({"CameraAdaptiveFOV", [](engine::GameObject& root) {
                                     // Waking works out the field of view, so the curve must go in
                                     // while the prefab is being built; after Instantiate returns
                                     // it would be too late for FOV.
                                     root.AddComponent<CameraAdaptiveFOV>()._curve = FovCurve();
                                 }});
        return *object.GetComponent<CameraAdaptiveFOV>();
    }
};

TEST_F(CameraTest, SettingNoCameraChangesNothing) {
    VirtualCamera& a = AddVirtualCamera("a", 1);
    CameraManager& manager = AddManager(nullptr);
    // This lifts a from 1 to 2 and adds one history entry. The null call below has to leave both
    // alone.
    manager.SetCamera(&a);
    const auto historyBefore = manager._history.size();

    manager.SetCamera(nullptr);
    EXPECT_EQ(manager.Camera(), &a);
    EXPECT_EQ(a.Priority(), 2);
    EXPECT_EQ(manager._history.size(), historyBefore);
}

TEST_F(CameraTest, SwitchingReleasesTheOldCameraAndGivesTheNewOneTheFov) {
    WakeAdaptiveFov();
    VirtualCamera& a = AddVirtualCamera("a", 1);
    VirtualCamera& b = AddVirtualCamera("b", 0);
    CameraManager& manager = AddManager(&a);
    Frames(1);
    EXPECT_EQ(engine->Cameras().LiveCamera(), &a);

    manager.SetCamera(&b);
    EXPECT_EQ(a.Priority(), 0);
    EXPECT_EQ(b.Priority(), 2);
    EXPECT_FLOAT_EQ(b.FieldOfView(), CameraAdaptiveFOV::FOV);
    EXPECT_FLOAT_EQ(b.FieldOfView(), PhoneFov());
    EXPECT_EQ(manager.Camera(), &b);
    // Only the switch is recorded: a camera that was live from the start adds no entry until
    // something replaces it.
    ASSERT_EQ(manager._history.size(), 1u);
    EXPECT_EQ(manager._history.back().Get(), &a);
    Frames(1);
    EXPECT_EQ(engine->Cameras().LiveCamera(), &b);
}

TEST_F(CameraTest, BeforeAnyAdaptiveFovHasWokenCamerasGetSixtyDegrees) {
    VirtualCamera& a = AddVirtualCamera("a", 0, 35.0f);
    CameraManager& manager = AddManager(nullptr);
    manager.SetCamera(&a);
    EXPECT_FLOAT_EQ(a.FieldOfView(), 60.0f);
}

TEST_F(CameraTest, TheCurveIsReadAtScreenHeightOverWidth) {
    struct Case {
        int width;
        int height;
        float aspect;
    };
    // The curve gives about 63.33, 55.56 and 40 degrees. For the second, 2560 / 1440 is about
    // 1.778 and 40 + 0.778 * 20 is 55.56.
    for (const Case c : {Case{1080, 2340, 2340.0f / 1080.0f}, Case{1440, 2560, 2560.0f / 1440.0f},
                         Case{1080, 1080, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // The size is set first because waking reads it. Each round wakes one more component,
        // which overwrites the shared FOV.
        engine->Cameras().GetScreen().SetSize(c.width, c.height);
        WakeAdaptiveFov();
        EXPECT_FLOAT_EQ(CameraAdaptiveFOV::FOV, FovCurve().Evaluate(c.aspect));
    }
}

TEST_F(CameraTest, TheFovIsWorkedOutOnceAndGetFovDoesNotStoreIt) {
    CameraAdaptiveFOV& adaptive = WakeAdaptiveFov();
    const float atWake = CameraAdaptiveFOV::FOV;
    // The phone turns to landscape: nothing follows until asked again.
    engine->Cameras().GetScreen().SetSize(2340, 1080);
    Frames(2);
    EXPECT_FLOAT_EQ(CameraAdaptiveFOV::FOV, atWake);
    // 1080 / 2340 is about 0.46, left of the curve's first point at 1, where the curve holds its
    // end value of 40.
    EXPECT_FLOAT_EQ(adaptive.GetFOV(), 40.0f);
    EXPECT_FLOAT_EQ(CameraAdaptiveFOV::FOV, atWake);
    adaptive.CalculateFOV();
    EXPECT_FLOAT_EQ(CameraAdaptiveFOV::FOV, 40.0f);
}

TEST_F(CameraTest, AtStartTheCameraLiveFromTheSceneGetsTheFov) {
    WakeAdaptiveFov();
    VirtualCamera& a = AddVirtualCamera("a", 1, 35.0f);
    AddManager(&a);
    EXPECT_FLOAT_EQ(a.FieldOfView(), 35.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(a.FieldOfView(), PhoneFov());
    // The start hands over the field of view but leaves the priority at 1, where SetCamera would
    // have made it 2.
    EXPECT_EQ(a.Priority(), 1);
}

TEST_F(CameraTest, MakingTheLiveCameraLiveAgainKeepsItLiveAndRecordsIt) {
    VirtualCamera& a = AddVirtualCamera("a", 0);
    VirtualCamera& other = AddVirtualCamera("other", 1);
    CameraManager& manager = AddManager(nullptr);
    manager.SetCamera(&a);
    Frames(1);
    manager.SetCamera(&a);
    Frames(1);
    // Here a is both the camera released and the camera raised. If the drop to 0 came last, other
    // would win with its 1.
    EXPECT_EQ(a.Priority(), 2);
    EXPECT_EQ(other.Priority(), 1);
    EXPECT_EQ(engine->Cameras().LiveCamera(), &a);
    EXPECT_FALSE(engine->Cameras().IsBlending());
    ASSERT_EQ(manager._history.size(), 2u);
    EXPECT_EQ(manager._history[0].Get(), nullptr);
    EXPECT_EQ(manager._history[1].Get(), &a);
}

TEST_F(CameraTest, ACameraDestroyedWithItsSceneReadsAsNone) {
    VirtualCamera& a = AddVirtualCamera("a", 0);
    VirtualCamera& b = AddVirtualCamera("b", 0);
    CameraManager& manager = AddManager(nullptr);
    manager.SetCamera(&a);
    // The manager keeps a handle rather than a bare pointer, so the destroyed camera reads as
    // null, both here and in the entry the next switch records.
    engine->DestroyImmediate(a.GetGameObject());
    EXPECT_EQ(manager.Camera(), nullptr);

    manager.SetCamera(&b);
    EXPECT_EQ(b.Priority(), 2);
    EXPECT_EQ(manager._history.back().Get(), nullptr);
}

TEST_F(CameraTest, TheHistoryKeepsTheLatestSwitches) {
    VirtualCamera& a = AddVirtualCamera("a", 0);
    VirtualCamera& b = AddVirtualCamera("b", 0);
    CameraManager& manager = AddManager(nullptr);
    // Six more than fit, so the oldest entries must drop out. Odd values of i pick b, so the
    // checks on the last switch hold only while this total is even, and with it kHistoryLength.
    const size_t switches = CameraManager::kHistoryLength + 6;
    for (size_t i = 0; i < switches; ++i)
        manager.SetCamera(i % 2 == 0 ? &a : &b);
    ASSERT_EQ(manager._history.size(), CameraManager::kHistoryLength);
    // The last switch made b live and recorded a.
    EXPECT_EQ(manager._history.back().Get(), &a);
    EXPECT_EQ(manager.Camera(), &b);
}

class TargetEar : public engine::Component {
public:
    void OnTarget(const MyUtilites::Payload& payload) {
        heard.push_back(payload.As<CameraTarget>());
    }
    std::vector<CameraTarget*> heard;
};

TEST_F(CameraTest, ATargetAnnouncesItselfWhenEnabledOnlyIfAskedTo) {
    auto& ear = engine->CreateObject("ear").AddComponent<TargetEar>();
    EventManager::StartListening("INIT_CAMERA_TARGET",
                                 MyUtilites::Listen(&ear, &TargetEar::OnTarget));

    engine::GameObject& object = engine->CreateObject("targets");
    // Components added to an active object are enabled at once, before their fields could be set.
    // Kept inactive, both targets are enabled together by SetActive(true), with _initOnEnable
    // already in place.
    object.SetActive(false);
    auto& announced = object.AddComponent<CameraTarget>();
    announced._initOnEnable = true;
    announced._type = TypeCameraTarget::LOOK_AT;
    auto& quiet = object.AddComponent<CameraTarget>();
    object.SetActive(true);
    EXPECT_EQ(ear.heard, (std::vector<CameraTarget*>{&announced}));
    EXPECT_EQ(announced.Type(), TypeCameraTarget::LOOK_AT);
    EXPECT_EQ(quiet.Type(), TypeCameraTarget::FOLLOW);

    // A direct Init announces the target whatever _initOnEnable says.
    quiet.Init();
    EXPECT_EQ(ear.heard, (std::vector<CameraTarget*>{&announced, &quiet}));
}

}  // namespace
