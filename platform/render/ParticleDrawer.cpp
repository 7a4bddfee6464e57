#include "platform/render/ParticleDrawer.h"

#include "platform/engine/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/render/ShaderSources.h"

namespace render {
namespace {

// Two vec4 per particle, 32 bytes: position and size, then colour.
constexpr GLsizei kInstanceStride = 2 * sizeof(glm::vec4);

const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

ParticleDrawer::ParticleDrawer()
    : _program(glsl::kParticleVertex, glsl::kParticleFragment),
      _viewProjection(_program.Uniform("u_viewProjection")),
      _cameraRight(_program.Uniform("u_cameraRight")),
      _cameraUp(_program.Uniform("u_cameraUp")),
      _round(_program.Uniform("u_round")) {
    // In strip order: the first three corners make one triangle, the last three the other.
    const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_cornerBuffer);
    glGenBuffers(1, &_instanceBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // These advance once per particle instead of once per corner. Draw sets their pointers, as the
    // start differs for each emitter.
    for (GLuint attribute = 1; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
    // A uniform is written to the program in use; the sampler's unit stays with the program, so
    // setting it once is enough.
    glUseProgram(_program.Id());
    glUniform1i(_program.Uniform("u_mainTexture"), 0);
    glUseProgram(0);
}

ParticleDrawer::~ParticleDrawer() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_cornerBuffer);
    glDeleteBuffers(1, &_instanceBuffer);
}

void ParticleDrawer::Draw(const std::vector<engine::ParticleEmitter*>& emitters,
                          const glm::mat4& viewProjection, const glm::mat4& view,
                          TextureCache& textures) {
    _staging.clear();
    for (const engine::ParticleEmitter* emitter : emitters) {
        const engine::Material* material = emitter->SharedMaterial().get();
        const engine::Color tint = material != nullptr ? material->MainColor() : engine::Color(1);
        const bool local = emitter->Main().simulationSpace == engine::ParticleSpace::Local;
        const glm::mat4& toWorld = emitter->GetTransform().LocalToWorldMatrix();
        for (const engine::Particle& particle : emitter->Particles()) {
            const glm::vec3 at =
                local ? glm::vec3(toWorld * glm::vec4(particle.position, 1.0f)) : particle.position;
            _staging.emplace_back(at, particle.size);
            _staging.push_back(particle.color * tint);
        }
    }
    if (_staging.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_staging.size() * sizeof(glm::vec4)),
                 _staging.data(), GL_STREAM_DRAW);
    glUseProgram(_program.Id());
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    // The camera's axes in the world are the rows of its view matrix.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    glUniform3fv(_cameraRight, 1, &right[0]);
    glUniform3fv(_cameraUp, 1, &up[0]);
    glBindVertexArray(_vertexArray);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Quads face the camera whichever way the view turns the winding.
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);

    std::size_t first = 0;
    for (const engine::ParticleEmitter* emitter : emitters) {
        const auto count = static_cast<std::size_t>(emitter->ParticleCount());
        if (count == 0) continue;
        const engine::Material* material = emitter->SharedMaterial().get();
        const auto texture = material != nullptr ? material->MainTexture() : nullptr;
        glBindTexture(GL_TEXTURE_2D, textures.Get(texture));
        glUniform1f(_round, texture == nullptr ? 1.0f : 0.0f);
        const std::size_t offset = first * kInstanceStride;
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kInstanceStride, ByteOffset(offset));
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              ByteOffset(offset + sizeof(glm::vec4)));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
        first += count;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace render
