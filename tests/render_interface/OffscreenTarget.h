#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace render::test {

// A hidden window's OpenGL 3.3 core context with an offscreen colour buffer bound as the
// framebuffer, to draw into and read back. One per test process: made on first use, kept
// until exit. Usable() is false (with the reason in Problem()) when no display can be opened.
class OffscreenTarget {
public:
    static OffscreenTarget& Get();

    bool Usable() const { return _usable; }
    const std::string& Problem() const { return _problem; }

    // Binds a colour buffer of that size and clears it to `background`.
    void Begin(glm::ivec2 size, glm::vec4 background);
    // The colour at a pixel, origin bottom left, channels 0 to 255.
    glm::ivec4 Pixel(glm::ivec2 at) const;
    // Every pixel, bottom row first, four bytes each.
    std::vector<unsigned char> Pixels() const;
    glm::ivec2 Size() const { return _size; }

private:
    OffscreenTarget();

    bool _usable = false;
    std::string _problem;
    void* _window = nullptr;
    void* _context = nullptr;
    GLuint _framebuffer = 0;
    GLuint _colour = 0;
    glm::ivec2 _size{0};
};

}  // namespace render::test
