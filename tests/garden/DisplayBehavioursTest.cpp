/*
 * Drives a camera, a turntable and a walking grass demo one at a time and compares the resulting
 * transforms and material values with figures worked out beforehand. The camera is stepped by
 * calling FixedUpdate directly, so one call is one exact share of the way; the other two run
 * through whole engine frames, so their checks leave room for time steps. Each test builds the
 * objects it needs on the scene the fixture sets up.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "garden/BF_RotatorDisplay.h"
#include "garden/BF_TractorCamera.h"
#include "garden/GPUGrassDemo.h"
#include "platform/engine/render/MeshRenderer.h"
#include "tests/garden/GardenScene.h"

namespace garden_test {
namespace {

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

using DisplayTest = GardenScene;

TEST_F(DisplayTest, TheTractorCameraGlidesAShareOfTheWayEachStepAndLooksAhead) {
    auto& target = engine->CreateObject("Tractor").GetTransform();
    target.SetPosition({0, 0, 0});  // facing +z
    auto& object = engine->CreateObject("Follow");
    object.GetTransform().SetPosition({0, 0, 0});
    auto& camera = object.AddComponent<BF_TractorCamera>();
    camera.target = &target;
    camera.smoothSpeed = 0.5f;
    camera.offset = {0, 4, 0};
    camera.FixedUpdate();
    // Look point: halfway from the origin to 8 ahead; camera: halfway to the offset less 8.
    EXPECT_TRUE(Near(camera.smoothedLook, {0, 0, 4}));
    EXPECT_TRUE(Near(object.GetTransform().Position(), {0, 2, -4}));
    // From the new position (0, 2, -4) to the new look point (0, 0, 4) is (0, -2, 8), so the aim
    // is taken after both have moved in this step.
    EXPECT_TRUE(Near(object.GetTransform().Forward(), glm::normalize(glm::vec3(0, -2, 8))));
    camera.smoothSpeed = 3.0f;  // taken as 1: all the way at once
    camera.FixedUpdate();
    EXPECT_TRUE(Near(camera.smoothedLook, {0, 0, 8}));
    EXPECT_TRUE(Near(object.GetTransform().Position(), {0, 4, -8}));
}

TEST_F(DisplayTest, TheTurntableTurnsItsDegreesASecondAboutTheWorldsUp) {
    auto& object = engine->CreateObject("Display");
    object.GetTransform().SetEulerAngles({20, 0, 0});
    object.AddComponent<BF_RotatorDisplay>().RotSpeed = 90.0f;
    Frames(60);  // one second
    const glm::vec3 forward = object.GetTransform().Forward();
    // Its tilted forward axis has swung a quarter turn round the vertical.
    EXPECT_NEAR(forward.y, -std::sin(glm::radians(20.0f)), 1e-3f);
    EXPECT_NEAR(std::abs(forward.x), std::cos(glm::radians(20.0f)), 2e-2f);
    // With 60 frames to the second, one frame turns 1.5 degrees and moves z by about 0.025, so a
    // single frame too many or too few fails here.
    EXPECT_NEAR(forward.z, 0.0f, 2e-2f);
}

TEST_F(DisplayTest, TheGrassDemoWalksOnTheFirstHeldKeyAndSetsTheGrassValues) {
    auto& grass = engine->CreateObject("Grass");
    auto& renderer = grass.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<engine::Material>());
    auto& walker = engine->CreateObject("Walker").GetTransform();
    auto& demo = engine->CreateObject("Demo").AddComponent<InteractiveGrass::GPUGrassDemo>();
    demo.m_Grass = {&grass};
    demo.m_Character = {&walker};
    engine->GetInput().QueueKeyDown(InteractiveGrass::kKeyUp);
    engine->GetInput().QueueKeyDown(InteractiveGrass::kKeyRight);
    Frames(30);
    // Right is tested before forward: half a second at 4 a second along +x.
    EXPECT_NEAR(walker.Position().x, 2.0f, 0.1f);
    // z stays put although the forward key is held as well, so the two keys don't combine into a
    // diagonal.
    EXPECT_NEAR(walker.Position().z, 0.0f, 1e-4f);
    const engine::Material& material = *renderer.SharedMaterial();
    EXPECT_EQ(material.GetFloat("_Tessellation"), 12.0f);
    EXPECT_EQ(material.GetFloat("_WindStrength"), 0.4f);
    EXPECT_TRUE(material.IsKeywordEnabled("ENABLE_TRAIL"));
    EXPECT_FALSE(material.IsKeywordEnabled("ENABLE_DIST_LOD"));
}

}  // namespace
}  // namespace garden_test
