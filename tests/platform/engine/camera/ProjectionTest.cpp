/*
 * Checks the main camera's conversions between pixels, world points and rays, its matrices, and
 * which camera counts as the main one. Expected values come from plain trigonometry on the field
 * of view and the screen size, not from the camera's own matrices, so a mistake there cannot
 * cancel itself out. The numbers assume the fixture's defaults: a 1080 by 2340 screen and a
 * vertical field of view of 60 degrees. Pixels start at the bottom left with y going up, and the z
 * of a screen point is a depth in world units.
 */
#include <cmath>

#include "tests/platform/engine/camera/CameraTestSupport.h"

namespace engine::test {
namespace {

struct Pose {
    glm::vec3 position;
    glm::vec3 euler;
};

// Poses that exercise translation, yaw, pitch and roll.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{3, 12, -8}, {35, 0, 0}},
    {{-4, 2, 7}, {-20, 135, 0}},
    {{1, -2, 3}, {10, -70, 25}},
};

class ProjectionTest : public CameraFixture {
protected:
    void Place(const Pose& pose) {
        camera->GetTransform().SetPosition(pose.position);
        camera->GetTransform().SetEulerAngles(pose.euler);
    }
    // The camera-space direction of a pixel: x right, y up, z forward.
    glm::vec3 LocalDirection(glm::vec2 pixel) {
        const Screen& screen = engine.Cameras().GetScreen();
        // The field of view is vertical, so this is half the view's height at depth 1; the aspect
        // then gives half its width.
        const float tanHalf = std::tan(glm::radians(camera->FieldOfView()) / 2.0f);
        // Maps 0 to width onto -1 to 1. Pixel 540 of 1080 gives 0, the centre; pixel 1080 gives 1,
        // the right edge.
        const float nx = pixel.x / static_cast<float>(screen.Width()) * 2.0f - 1.0f;
        const float ny = pixel.y / static_cast<float>(screen.Height()) * 2.0f - 1.0f;
        return glm::normalize(glm::vec3(nx * tanHalf * screen.Aspect(), ny * tanHalf, 1.0f));
    }
};

TEST_F(ProjectionTest, ScreenPointsRoundTripThroughTheWorld) {
    // The centre, two opposite corners and one point inside, each at another depth.
    const glm::vec3 screenPoints[] = {
        {540, 1170, 5}, {0, 0, 0.5f}, {1080, 2340, 40}, {200, 1900, 3}};
    for (const Pose& pose : kPoses) {
        Place(pose);
        for (const glm::vec3& screen : screenPoints) {
            SCOPED_TRACE(testing::Message() << "pose " << pose.euler.y << ", point " << screen.x);
            const glm::vec3 world = camera->ScreenToWorldPoint(screen);
            // Within a hundredth of a pixel.
            ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2f);
            // The depth is the distance along the camera's forward axis.
            EXPECT_NEAR(glm::dot(world - pose.position, camera->GetTransform().Forward()), screen.z,
                        1e-4f);
        }
    }
}

TEST_F(ProjectionTest, EdgesOfTheViewLandOnTheEdgesOfTheScreen) {
    const float depth = 10.0f;
    // Half of 60 degrees: the view's top edge at depth 10 is 10 * tan(30°), about 5.77 up, and the
    // right edge about 2.66 to the side.
    const float up = depth * std::tan(glm::radians(30.0f));
    const float right = up * 1080.0f / 2340.0f;
    struct Case {
        glm::vec3 world;
        glm::vec2 pixel;
    };
    for (const Case c :
         {Case{{0, 0, depth}, {540, 1170}}, Case{{0, up, depth}, {540, 2340}},
          Case{{right, 0, depth}, {1080, 1170}}, Case{{-right, -up, depth}, {0, 0}}}) {
        const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.pixel.x, 1e-2f);
        EXPECT_NEAR(screen.y, c.pixel.y, 1e-2f);
        EXPECT_NEAR(screen.z, depth, 1e-4f);
    }
}

TEST_F(ProjectionTest, PointerRaysLeaveTheNearPlaneThroughThePixel) {
    const glm::vec2 pixels[] = {{540, 1170}, {0, 0}, {1080, 0}, {0, 2340}, {1080, 2340}};
    for (const Pose& pose : kPoses) {
        Place(pose);
        const glm::quat rotation = camera->GetTransform().Rotation();
        for (const glm::vec2 pixel : pixels) {
            SCOPED_TRACE(testing::Message() << "pixel " << pixel.x << ", " << pixel.y);
            const Ray ray = camera->ScreenPointToRay(pixel);
            const glm::vec3 direction = rotation * LocalDirection(pixel);
            ExpectNear(ray.direction, direction);
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            // The near plane is measured along the forward axis, but a slanted ray travels further
            // to reach it. At the centre the factor is 1; at a corner of the default screen the
            // local z is about 0.84, so the ray starts about 1.19 near distances from the camera.
            const float nearAlongRay = camera->NearClipPlane() / LocalDirection(pixel).z;
            ExpectNear(ray.origin, pose.position + direction * nearAlongRay);
        }
    }
}

TEST_F(ProjectionTest, TheRayThroughAProjectedPointHitsIt) {
    // The pose with pitch, yaw and roll together, so a wrong order of rotations would show.
    Place(kPoses[3]);
    const glm::vec3 target{2.0f, -1.0f, 9.0f};
    // Only the pixel is passed on and the depth is dropped; walking the ray by the distance to the
    // target must recover the point.
    const Ray ray = camera->ScreenPointToRay(glm::vec2(camera->WorldToScreenPoint(target)));
    ExpectNear(ray.GetPoint(glm::distance(ray.origin, target)), target, 1e-3f);
}

TEST_F(ProjectionTest, TheAspectFollowsTheScreen) {
    // The size changes after the camera exists, so the aspect has to be read from the screen on
    // use and not stored once.
    engine.Cameras().GetScreen().SetSize(2000, 1000);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    const float depth = 4.0f;
    // With an aspect of 2 the right edge at depth 4 is 4 * tan(30°) * 2, about 4.62.
    const float right = depth * std::tan(glm::radians(30.0f)) * 2.0f;
    const glm::vec3 screen = camera->WorldToScreenPoint({right, 0, depth});
    EXPECT_NEAR(screen.x, 2000.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 500.0f, 1e-2f);
}

TEST_F(ProjectionTest, MatricesAreTheRenderersRightHandedConvention) {
    Place(kPoses[1]);
    const glm::vec3 ahead = kPoses[1].position + camera->GetTransform().Forward() * 5.0f;
    const glm::vec4 view = camera->ViewMatrix() * glm::vec4(ahead, 1.0f);
    // View space looks down negative z, so a point 5 units ahead has z = -5, although transforms
    // treat positive z as forward.
    ExpectNear(glm::vec3(view), {0, 0, -5});
    const glm::vec4 nearClip =
        camera->ProjectionMatrix() * glm::vec4(0, 0, -camera->NearClipPlane(), 1.0f);
    // After the divide by w the near plane sits at depth -1, as in OpenGL clip space, not at 0.
    EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-5f);
}

TEST_F(ProjectionTest, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
    CameraSystem& cameras = engine.Cameras();
    GameObject& other = engine.CreateObject("Other");
    Camera& second = other.AddComponent<Camera>();
    GameObject& late = engine.CreateObject("Late");
    late.SetTag("MainCamera");
    Camera& third = late.AddComponent<Camera>();
    // Two cameras carry the tag now, and the earlier one wins.
    EXPECT_EQ(cameras.MainCamera(), camera);
    camera->GetGameObject().SetTag("Untagged");
    EXPECT_EQ(cameras.MainCamera(), &third);
    late.SetActive(false);
    // The other tagged camera is on an inactive object and no longer counts, so the choice falls
    // back to the first enabled camera, tagged or not.
    EXPECT_EQ(cameras.MainCamera(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(cameras.MainCamera(), &second);
    engine.DestroyImmediate(other);
    // One camera is disabled, one is on an inactive object and one is destroyed, so none is left.
    EXPECT_EQ(cameras.MainCamera(), nullptr);
}

}  // namespace
}  // namespace engine::test
