#pragma once

#include "platform/render/GlProgram.h"
#include "platform/render/ShaderSources.h"

namespace render {

// The interface program's stages and the constants they share, as MakeInterfaceProgram
// compiles them.
glsl::ProgramSources InterfaceProgramSources();

// The one program that draws every sprite and letter of the interface. Its vertex inputs
// follow InterfaceVertex at locations 0 to 10; its uniforms are "uScreen" (the screen in
// pixels), "uPixel" (screen pixels per framebuffer pixel, the antialiasing width), "uAtlas"
// (the glyph atlas) and "uPictures" (the PictureTable). Throws std::runtime_error with the driver's
// log when it does not build.
GlProgram MakeInterfaceProgram();

}  // namespace render
