#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>

#include "platform/render/Lighting.h"

namespace render {

// The sun's depth map: a depth texture compared in the shader (hardware-filtered, four
// taps), covering the part of the camera's view that lies within the shadow distance.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // The sun's view-projection that fits the camera's view up to `distance`, boxed in
    // whole units so that shadows hold still while the camera moves within them.
    void Fit(const glm::mat4& cameraToWorld, float fieldOfViewDegrees, float aspect, float near,
             float distance, const glm::vec3& towardsSun);
    const glm::mat4& LightViewProjection() const { return _lightViewProjection; }

    // Binds the map's framebuffer and viewport, cleared, for the depth pass.
    void BeginPass();
    GLuint DepthTexture() const { return _depth; }

private:
    int _size;
    GLuint _framebuffer = 0;
    GLuint _depth = 0;
    glm::mat4 _lightViewProjection{1.0f};
};

}  // namespace render
