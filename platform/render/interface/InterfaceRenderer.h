#pragma once

#include <epoxy/gl.h>

#include <glm/vec2.hpp>
#include <memory>

#include "platform/engine/ui/InterfaceSystem.h"
#include "platform/render/GlProgram.h"
#include "platform/render/interface/GlyphAtlas.h"
#include "platform/render/interface/InterfaceBatch.h"
#include "platform/render/interface/PictureTable.h"

namespace render {

// Draws the screen interface over whatever the bound framebuffer holds: every enabled Image
// and Text of the active objects under the enabled canvases, in the interface's draw order,
// blended by alpha. Sprites (see Sprites.h), the interface's pictures and letters share one
// program, the glyph atlas and the picture table, so a frame is one draw call. Construct and use it
// with an OpenGL 3.3 core context current; it loads the interface font and throws
// std::runtime_error when the font is missing or the program does not build.
class InterfaceRenderer {
public:
    InterfaceRenderer();
    ~InterfaceRenderer();
    InterfaceRenderer(const InterfaceRenderer&) = delete;
    InterfaceRenderer& operator=(const InterfaceRenderer&) = delete;

    // The canvases lay out in screen pixels (the engine's Screen); those are stretched over
    // the framebuffer. Sets the viewport to the whole framebuffer and leaves blending on and
    // depth testing and face culling off.
    void Draw(const engine::InterfaceSystem& ui, glm::ivec2 framebufferPixels);

    // A soft shadow under light text, for reading it over the scene (on by default).
    void SetTextShadow(bool on) { _batch.SetTextShadow(on); }

    // Draw calls the last Draw made.
    int DrawCalls() const { return _drawCalls; }

private:
    void UploadAtlas();
    void UploadPictures(const engine::PictureLibrary& pictures);
    void UploadVertices();

    GlyphAtlas _atlas;
    InterfaceBatch _batch;
    GlProgram _program;
    GLint _screenUniform = -1;
    GLint _pixelUniform = -1;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLsizeiptr _vertexCapacity = 0;  // bytes
    GLuint _atlasTexture = 0;
    glm::ivec2 _atlasTextureSize{0};
    PictureTable _pictureTable;
    GLuint _pictureTexture = 0;
    // The library the table was packed from, at which version.
    const engine::PictureLibrary* _pictureSource = nullptr;
    int _pictureVersion = 0;
    int _drawCalls = 0;
};

}  // namespace render
