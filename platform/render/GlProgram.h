#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>

namespace render {

// A linked GLSL program. Throws std::runtime_error with the compiler's log when a stage
// does not compile or the program does not link.
class GlProgram {
public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
              std::string_view defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return _id; }
    // -1 when the program has no such uniform (the compiler may drop unused ones).
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id = 0;
};

}  // namespace render
