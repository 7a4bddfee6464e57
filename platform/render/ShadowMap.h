#pragma once

#include <epoxy/gl.h>

namespace render {

// The sun's depth map: a depth texture compared in the shader (hardware-filtered, four
// taps), drawn through the sun's view-projection (SunViewProjection).
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map's framebuffer and viewport, cleared, for the depth pass.
    void BeginPass();
    GLuint DepthTexture() const { return _depth; }

private:
    int _size;
    GLuint _framebuffer = 0;
    GLuint _depth = 0;
};

}  // namespace render
