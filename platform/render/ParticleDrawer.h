#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/render/GlProgram.h"
#include "platform/render/TextureCache.h"

namespace render {

// Live particles as camera-facing quads, one instanced draw per emitter, blended over the
// scene without writing depth (what it costs: CountParticles). The particle's colour is tinted by
// its material's "_Color" and "_MainTex"; without a texture each quad is a soft disc.
class ParticleDrawer {
public:
    ParticleDrawer();
    ~ParticleDrawer();
    ParticleDrawer(const ParticleDrawer&) = delete;
    ParticleDrawer& operator=(const ParticleDrawer&) = delete;

    void Draw(const std::vector<engine::ParticleEmitter*>& emitters,
              const glm::mat4& viewProjection, const glm::mat4& view, TextureCache& textures);

private:
    GlProgram _program;
    GLint _viewProjection;
    GLint _cameraRight;
    GLint _cameraUp;
    GLint _round;
    GLuint _vertexArray = 0;
    GLuint _cornerBuffer = 0;
    GLuint _instanceBuffer = 0;
    std::vector<glm::vec4> _staging;  // centre and size, then colour, per particle
};

}  // namespace render
