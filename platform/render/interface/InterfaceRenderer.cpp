/*
 * Turns one frame of the interface into a single OpenGL draw. The constructor makes the program,
 * the vertex layout and two textures; Draw then has the batch rebuild its vertices, uploads what
 * is needed and sets the state the shader relies on. The two textures are sent again when their
 * sources report a change, the vertices on each frame that draws.
 */
#include "platform/render/interface/InterfaceRenderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/interface/FontFile.h"
#include "platform/render/interface/InterfaceShader.h"

namespace render {
namespace {

const void* OffsetOf(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

void FloatInput(GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(InterfaceVertex),
                          OffsetOf(offset));
}

}  // namespace

InterfaceRenderer::InterfaceRenderer()
    : _atlas(LoadInterfaceFont()), _batch(_atlas), _program(MakeInterfaceProgram()) {
    _screenUniform = _program.Uniform("uScreen");
    _pixelUniform = _program.Uniform("uPixel");
    // glUniform1i writes to the program in use, so this comes first. The samplers get texture unit
    // numbers, which must match the units Draw binds: 0 for the atlas, 1 for the pictures.
    glUseProgram(_program.Id());
    glUniform1i(_program.Uniform("uAtlas"), 0);
    glUniform1i(_program.Uniform("uPictures"), 1);

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    // Each attribute call below records the buffer bound here, so this binding must come first.
    // UploadVertices can later replace the buffer's storage without redoing the layout.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    FloatInput(0, 2, offsetof(InterfaceVertex, position));
    FloatInput(1, 2, offsetof(InterfaceVertex, local));
    FloatInput(2, 2, offsetof(InterfaceVertex, halfSize));
    FloatInput(3, 4, offsetof(InterfaceVertex, color));
    FloatInput(4, 4, offsetof(InterfaceVertex, own));
    FloatInput(5, 2, offsetof(InterfaceVertex, atlas));
    FloatInput(6, 1, offsetof(InterfaceVertex, fillEdge));
    FloatInput(7, 1, offsetof(InterfaceVertex, textShadow));
    FloatInput(8, 1, offsetof(InterfaceVertex, texelPixels));
    // The integer variant keeps the values ints, as the shader declares them;
    // glVertexAttribPointer would convert them to floats.
    glEnableVertexAttribArray(9);
    glVertexAttribIPointer(9, 1, GL_INT, sizeof(InterfaceVertex),
                           OffsetOf(offsetof(InterfaceVertex, sprite)));
    glEnableVertexAttribArray(10);
    glVertexAttribIPointer(10, 2, GL_INT, sizeof(InterfaceVertex),
                           OffsetOf(offsetof(InterfaceVertex, pictureLayers)));
    glBindVertexArray(0);

    glGenTextures(1, &_atlasTexture);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    UploadAtlas();

    // Read texel by texel: no filtering.
    glGenTextures(1, &_pictureTexture);
    glBindTexture(GL_TEXTURE_2D, _pictureTexture);
    // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

InterfaceRenderer::~InterfaceRenderer() {
    glDeleteTextures(1, &_pictureTexture);
    glDeleteTextures(1, &_atlasTexture);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void InterfaceRenderer::Draw(const engine::InterfaceSystem& ui, glm::ivec2 framebufferPixels) {
    _drawCalls = 0;
    // The batch shares _atlas, so building comes before UploadAtlas: a change made to the atlas
    // while building reaches the texture in this same draw.
    _batch.Build(ui);
    const auto& vertices = _batch.Vertices();
    const glm::vec2 screen = _batch.ScreenSize();
    if (vertices.empty() || framebufferPixels.x <= 0 || framebufferPixels.y <= 0) return;

    UploadAtlas();
    UploadPictures(ui.Pictures());
    UploadVertices();
    glViewport(0, 0, framebufferPixels.x, framebufferPixels.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the shader writes premultiplied colour
    glUseProgram(_program.Id());
    glUniform2f(_screenUniform, screen.x, screen.y);
    // 1080 screen pixels over 2160 framebuffer rows give 0.5, so edges fade over one framebuffer
    // pixel. The height alone sets this width, even when screen and framebuffer differ in
    // proportion.
    glUniform1f(_pixelUniform, screen.y / static_cast<float>(framebufferPixels.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _pictureTexture);
    // UploadAtlas and UploadPictures bind on whichever unit is active, so unit 0 is put back for
    // the next frame.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++_drawCalls;
    glBindVertexArray(0);
}

void InterfaceRenderer::UploadAtlas() {
    if (!_atlas.TakeChanged()) return;
    glBindTexture(GL_TEXTURE_2D, _atlasTexture);
    // Rows of one-byte texels are read without padding; under the default alignment of 4, a row of
    // 510 texels would be taken as 512 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const glm::ivec2 size = _atlas.Size();
    if (size != _atlasTextureSize) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                     _atlas.Pixels().data());
        _atlasTextureSize = size;
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                        _atlas.Pixels().data());
    }
}

void InterfaceRenderer::UploadPictures(const engine::PictureLibrary& pictures) {
    // The address is compared too, since another library could carry the same version number.
    if (&pictures == _pictureSource && pictures.Version() == _pictureVersion) return;
    _pictureSource = &pictures;
    _pictureVersion = pictures.Version();
    _pictureTable.Pack(pictures);
    const glm::ivec2 size = _pictureTable.Size();
    glBindTexture(GL_TEXTURE_2D, _pictureTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, size.x, size.y, 0, GL_RGBA, GL_FLOAT,
                 _pictureTable.Texels().data());
}

void InterfaceRenderer::UploadVertices() {
    const auto& vertices = _batch.Vertices();
    const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(InterfaceVertex));
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    if (bytes > _vertexCapacity) {
        // At least doubling keeps reallocation rare: with room for 1000 bytes, a need of 1200
        // allocates 2000. The old contents are lost, but the whole list is written next.
        _vertexCapacity = std::max(bytes, _vertexCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, _vertexCapacity, nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
}

}  // namespace render
