/*
 * Compiles a vertex and a fragment stage and links them into one program, with a GL context
 * current throughout. Each stage is built from three pieces in order: the common preamble, the
 * caller's defines and the source, so that the defines are in force when the source is read. Any
 * failure releases the GL objects made so far and throws with the driver's log.
 */
#include "platform/render/GlProgram.h"

#include <stdexcept>

#include "platform/render/ShaderSources.h"

namespace render {
namespace {

GLuint Compile(GLenum stage, std::string_view defines, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    // An empty view may hold no pointer at all; GL wants one.
    const std::string_view preamble = glsl::kDesktopPreamble;
    const char* parts[] = {preamble.data(), defines.empty() ? "" : defines.data(), source.data()};
    // Explicit lengths, since the views need not end in a null character.
    const GLint lengths[] = {static_cast<GLint>(preamble.size()),
                             static_cast<GLint>(defines.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader, 3, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view defines) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, defines, vertexSource);
    GLuint fragment = 0;
    // A constructor that throws runs no destructor, so the vertex shader must be released here.
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, defines, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vertex);
    glAttachShader(_id, fragment);
    glLinkProgram(_id);
    // The shaders are attached, so GL just marks them now and frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        glDeleteProgram(_id);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

}  // namespace render
