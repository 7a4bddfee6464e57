/*
 * Gives the camera tests a ready engine with one main camera, plus helpers to add virtual cameras,
 * step time and read back the resulting view. Tests set up objects first and then call Frames,
 * because the main camera takes on a virtual camera's pose during an engine step.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/camera/VirtualCamera.h"

namespace engine::test {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Rotations are equal when they turn the axes alike (q and -q are the same rotation).
inline void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // tolerance lets through roughly half a degree.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// An engine with a real camera tagged "MainCamera".
class CameraFixture : public ::testing::Test {
protected:
    CameraFixture() {
        GameObject& object = engine.CreateObject("Main Camera");
        object.SetTag("MainCamera");
        camera = &object.AddComponent<Camera>();
    }

    VirtualCamera& AddVirtualCamera(const std::string& name, int priority,
                                    const glm::vec3& position = glm::vec3(0.0f),
                                    float fieldOfView = 60.0f) {
        GameObject& object = engine.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& virtualCamera = object.AddComponent<VirtualCamera>();
        virtualCamera.SetPriority(priority);
        virtualCamera.SetFieldOfView(fieldOfView);
        return virtualCamera;
    }

    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i)
            engine.Step(seconds);
    }

    // Where the main camera ended up, which during a blend differs from the live virtual camera's
    // own position.
    glm::vec3 Shown() const { return camera->GetTransform().Position(); }

    Engine engine;
    // Points at a component that belongs to an object in the engine, so it is not deleted here.
    Camera* camera = nullptr;
};

}  // namespace engine::test
