/*
 * Counts heap allocations while painting, camera following, ground tracking and pouring run for
 * many frames. Each test first builds its scene and runs some frames outside the count, so that
 * set-up and first growth are not measured, and then repeats the work inside AllocationsDuring.
 * Beside the count, each test checks that the work really took place, because an idle component
 * would allocate nothing and pass as well.
 */
#include <gtest/gtest.h>

#include "input/ClicableObjectToAnimation.h"
#include "input/PointCuriosity.h"
#include "input/RaycasterHitView.h"
#include "input/TriggerDetector.h"
#include "input/TriggerDetectorComposite.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/VirtualCamera.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/GameFixture.h"

namespace {

using testing_support::AllocationsDuring;

constexpr float kStep = 0.02f;  // one physics step per frame

class InputAllocationTest : public testing_support::GameFixture {};

TEST_F(InputAllocationTest, PaintingAcrossALargeGridAllocatesNothingPerFrame) {
    auto& roof = engine->CreateObject("roof");
    roof.AddComponent<TriggerDetectorComposite>();
    auto& grid = engine->CreateObject("grid", &roof.GetTransform());
    // The box is 10 units wide and deep, and a piece of radius 0.05 is 0.1 across. That gives 100
    // gaps and so 101 pieces along each side, the 101 * 101 = 10201 expected below.
    grid.AddComponent<engine::BoxCollider>().SetSize({10.0f, 0.1f, 10.0f});
    auto& pattern = engine->CreateObject("piece", &grid.GetTransform());
    auto& sphere = pattern.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.05f);
    sphere.SetIsTrigger(true);
    pattern.AddComponent<TriggerDetectorPiece>();
    // Added last, when the box and the piece it works from are already in place below the roof.
    auto& detector = grid.AddComponent<TriggerDetector>();

    auto& brush = engine->CreateObject("brush");
    brush.AddComponent<engine::Rigidbody>();
    brush.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    engine::Transform& at = brush.GetTransform();
    at.SetPosition({-5.0f, 0.0f, -4.0f});
    Frames(1, kStep);
    ASSERT_EQ(detector._summColliders, 101 * 101);

    // Once along two rows to let the physics tables grow.
    auto sweep = [&](float z) {
        // Goes from x = -5 to x = 5 in 101 frames, one piece spacing per frame, so the brush of
        // radius 0.2 skips no piece along its row.
        for (int i = 0; i <= 100; ++i) {
            at.SetPosition({-5.0f + 0.1f * static_cast<float>(i), 0.0f, z});
            Frames(1, kStep);
        }
    };
    sweep(-4.0f);
    sweep(-2.0f);
    // Rows -4 and -2 lie 2 units apart while the brush reaches a piece within about 0.25, so the
    // two strips do not overlap and this is the sum of both.
    const int touched = detector._currentDeactivatedColliders;

    // Over painted rows nothing at all.
    EXPECT_EQ(AllocationsDuring([&] { sweep(-4.0f); }), 0);
    // An unchanged count shows that the second pass met only pieces that were already painted.
    EXPECT_EQ(detector._currentDeactivatedColliders, touched);

    // Over fresh rows only the physics world's list of free collider slots grows, by
    // doubling, as the touched pieces leave it: a few times in a whole painting, not per frame.
    const int allocations = AllocationsDuring([&] {
        sweep(0.0f);
        sweep(3.0f);
    });
    // Two fresh strips should add about as many pieces as the first two, which doubles the count;
    // the 10 leaves room for small differences at the strips' borders.
    EXPECT_GT(detector._currentDeactivatedColliders, 2 * touched - 10);
    EXPECT_LE(allocations, 2);
}

TEST_F(InputAllocationTest, FollowingPanningAndHuggingTheGroundAllocateNothingPerFrame) {
    engine->CreateObject("MainCamera").AddComponent<engine::Camera>();
    auto& point = engine->CreateObject("curiosity");
    auto& curiosity = point.AddComponent<PointCuriosity>();
    // Smooth following is switched on so that the point has to move in every measured frame,
    // instead of holding its starting place.
    curiosity._smoothFollowType = true;
    curiosity._camFollow = &engine->CreateObject("follow", &point.GetTransform()).GetTransform();
    curiosity._camFollow->SetLocalPosition({0.0f, 6.0f, -8.0f});
    curiosity._camLook = &engine->CreateObject("look", &point.GetTransform()).GetTransform();
    auto& camera = engine->CreateObject("phase camera").AddComponent<engine::VirtualCamera>();

    // The layer needs this name because the hit view below picks its ground by the text "Ground",
    // while the ground object is put on the layer by number.
    engine->Physics().GetLayers().SetName(8, "Ground");
    auto& ground = engine->CreateObject("ground");
    ground.SetLayer(8);
    // With a height of 1 and its centre at -0.5, the top of the ground lies at y = 0, level with
    // the tool. It reaches 50 units to each side, so the tool is still above it after 60 * 0.3 =
    // 18 units.
    ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});

    auto& toolObject = engine->CreateObject("tool");
    auto& hitView = toolObject.AddComponent<RaycasterHitView>();
    hitView._renderView = &engine->CreateObject("view", &toolObject.GetTransform()).GetTransform();
    hitView._layerCollision = "Ground";
    engine::Transform& tool = toolObject.GetTransform();
    curiosity.Init(&tool, &camera);
    Frames(2, kStep);

    const glm::vec3 before = camera.Aim().trackedObjectOffset;
    const int allocations = AllocationsDuring([&] {
        for (int i = 0; i < 60; ++i) {
            tool.Translate({0.3f, 0.0f, 0.0f});  // runs off to the right: the camera pans
            Frames(1, kStep);
        }
    });
    // A larger offset proves that the panning branch ran during the count.
    EXPECT_GT(camera.Aim().trackedObjectOffset.x, before.x);
    EXPECT_EQ(allocations, 0);
}

// Reports nothing: the pour itself is what is measured.
class QuietSource : public ClicableObjectToAnimation {
public:
    float Progress() const { return _progress; }
};

TEST_F(InputAllocationTest, PouringAllocatesNothingPerFrame) {
    auto& camera = engine->CreateObject("MainCamera").AddComponent<engine::Camera>();
    auto& object = engine->CreateObject("bucket");
    object.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    object.AddComponent<engine::BoxCollider>();
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters.push_back({std::string(ClicableObjectToAnimation::IS_RAIN)});
    auto& anim = object.AddComponent<engine::Animator>();
    anim.SetController(controller);
    auto& source = object.AddComponent<QuietSource>();
    source._anim = &anim;
    source._targetMove = &engine->CreateObject("pour here").GetTransform();
    // So slow that the source cannot fill up during the test: even 35 held frames would add only
    // 0.035.
    source._speedProgress = 0.001f;

    const glm::vec3 seen = camera.WorldToScreenPoint({0.0f, 0.0f, 10.0f});
    engine->GetInput().QueuePointerDown({seen.x, seen.y});
    // The pointer stays down after this, so the measured frames begin in the middle of a pour.
    Frames(5);
    ASSERT_GT(source.Progress(), 0.0f);

    const int allocations = AllocationsDuring([&] {
        for (int i = 0; i < 30; ++i) {
            // The 30 frames cover pouring, pausing and resuming. The second press is in a corner,
            // away from the bucket, because a pour that has begun goes on wherever the pointer is
            // held.
            if (i == 10) engine->GetInput().QueuePointerUp({seen.x, seen.y});
            if (i == 20) engine->GetInput().QueuePointerDown({1.0f, 1.0f});
            Frames(1);
        }
    });
    // Held frames 0 to 9 and 20 to 29 add 20 * 0.001 = 0.02, and the progress made before the
    // count lifts the sum above that. Without the resume it would stay near 0.01.
    EXPECT_GT(source.Progress(), 0.02f);
    EXPECT_LT(source.Progress(), 1.0f);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
