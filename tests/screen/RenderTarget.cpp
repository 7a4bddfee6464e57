/*
 * Opens one hidden window per process and hangs an offscreen framebuffer on its OpenGL context, so
 * that tests draw at a size of their own choosing and read single pixels back. A window that fails
 * to open leaves its reason in _problem instead of throwing. Bind() has to come before drawing,
 * and Pixel() reads from whichever framebuffer is bound at that moment.
 */
#include "tests/screen/RenderTarget.h"

#include <stdexcept>

namespace render::test {

RenderTarget& RenderTarget::Get() {
    static RenderTarget target;
    return target;
}

RenderTarget::RenderTarget() {
    try {
        _window = std::make_unique<Window>(
            WindowSettings{.width = 64, .height = 64, .visible = false, .samples = 0});
    } catch (const std::exception& error) {
        _problem = std::string("no display for OpenGL (run under xvfb-run): ") + error.what();
    }
}

void RenderTarget::Bind(glm::ivec2 size) {
    // _size starts at zero, so the first real size builds the buffers; OpenGL ignores the deletion
    // of name 0.
    if (size != _size) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_colour);
        glDeleteRenderbuffers(1, &_depth);
        glGenFramebuffers(1, &_framebuffer);
        glGenRenderbuffers(1, &_colour);
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("offscreen framebuffer is incomplete");
        }
        // Stored only after the completeness check: when that throws, asking for the same size
        // again makes another attempt.
        _size = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

glm::ivec3 RenderTarget::Pixel(glm::ivec2 at) const {
    unsigned char rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

}  // namespace render::test
