#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Window.h"

namespace render::test {

// A hidden window's context with an offscreen colour and depth buffer bound, to render into
// and read back. One per test process, made on first use; Usable() is false, with the
// reason in Problem(), when no display opens.
class RenderTarget {
public:
    static RenderTarget& Get();

    bool Usable() const { return _window != nullptr; }
    const Window& GetWindow() const { return *_window; }
    const std::string& Problem() const { return _problem; }

    // Binds buffers of that size (made again when the size changes).
    void Bind(glm::ivec2 size);
    // Channels 0 to 255 at a pixel, origin bottom left.
    glm::ivec3 Pixel(glm::ivec2 at) const;

private:
    RenderTarget();

    std::unique_ptr<Window> _window;
    std::string _problem;
    GLuint _framebuffer = 0;
    GLuint _colour = 0;
    GLuint _depth = 0;
    glm::ivec2 _size{0};
};

}  // namespace render::test
