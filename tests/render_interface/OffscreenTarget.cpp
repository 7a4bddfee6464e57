/*
 * Gives the tests an OpenGL 3.3 core context without a visible window, and a framebuffer whose
 * pixels can be read back. Begin must come before drawing or reading, as it binds the framebuffer
 * and gives it storage.
 */
#include "tests/render_interface/OffscreenTarget.h"

#include <SDL.h>

namespace render::test {

// Built on first use and then shared, so SDL and the context are set up once per process.
OffscreenTarget& OffscreenTarget::Get() {
    static OffscreenTarget target;
    return target;
}

// A step that fails records its reason and returns, leaving _usable to be set only at the very
// end.
OffscreenTarget::OffscreenTarget() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        _problem = std::string("no display for an OpenGL context: ") + SDL_GetError();
        return;
    }
    // SDL applies these when the window and context are made, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // The window is there only to carry the context, so its size does not matter.
    SDL_Window* window =
        SDL_CreateWindow("interface test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        _problem = std::string("no window for an OpenGL context: ") + SDL_GetError();
        return;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        _problem = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return;
    }
    _window = window;
    _context = context;
    // Creating the context also made it current, which these calls need. Storage waits until Begin
    // knows the size.
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colour);
    _usable = true;
}

void OffscreenTarget::Begin(glm::ivec2 size, glm::vec4 background) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Storage is made again only when the size changes; the clear below wipes the old picture
    // either way.
    if (size != _size) {
        glBindRenderbuffer(GL_RENDERBUFFER, _colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colour);
        _size = size;
    }
    glViewport(0, 0, size.x, size.y);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Reads from the framebuffer bound by Begin, with y counted upwards from the bottom row.
glm::ivec4 OffscreenTarget::Pixel(glm::ivec2 at) const {
    unsigned char rgba[4] = {};
    glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::vector<unsigned char> OffscreenTarget::Pixels() const {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(_size.x * _size.y * 4));
    // Rows follow each other without padding, as indexing by (y * width + x) * 4 expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace render::test
