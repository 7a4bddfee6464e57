#include "platform/render/Window.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/render/SdlLibrary.h"

namespace render {
namespace {

std::runtime_error SdlError(const std::string& what) {
    return std::runtime_error(what + ": " + Sdl().GetError());
}

// SDL reads these attributes when it creates the window and context, so they are set beforehand,
// and set again for each attempt.
SDL_Window* OpenWindow(const WindowSettings& settings, int samples) {
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    Sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Sdl().GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    Sdl().GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    return Sdl().CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
}

// Mesa's software rasterisers: multisampling there costs about as much as the rest of the
// frame, so the window goes without it.
bool IsSoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name != nullptr ? name : "";
    return renderer.find("llvmpipe") != std::string::npos ||
           renderer.find("softpipe") != std::string::npos;
}

// Without a display SDL falls back to drivers that draw where nobody sees, slowly, with a
// software renderer: a run there would play unseen for long and report nothing. A display
// is needed, unless SDL_VIDEODRIVER names a driver on purpose.
void RequireDisplay() {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return;
    throw std::runtime_error(
        "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
        "set): run under a virtual display (xvfb-run) or with --headless");
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    RequireDisplay();
    if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot open a window");
    _samples = settings.samples;
    Open(settings);
    if (_samples > 0 && IsSoftwareRasteriser()) {
        Sdl().GL_DeleteContext(_context);
        Sdl().DestroyWindow(_window);
        _samples = 0;
        Open(settings);
    }
    // Paced by the display where it can be; a virtual display returns at once.
    Sdl().GL_SetSwapInterval(1);
    if (_samples > 0) glEnable(GL_MULTISAMPLE);
}

void Window::Open(const WindowSettings& settings) {
    _window = OpenWindow(settings, _samples);
    if (_window == nullptr && _samples > 0) {
        _samples = 0;
        _window = OpenWindow(settings, 0);
    }
    if (_window == nullptr) {
        // The message is built before the clean-up, whose own SDL calls could replace the last
        // error.
        const auto error = SdlError("cannot open a window");
        Sdl().QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    _context = Sdl().GL_CreateContext(_window);
    if (_context == nullptr) {
        const auto error = SdlError("no OpenGL 3.3 core context");
        Sdl().DestroyWindow(_window);
        Sdl().QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
}

Window::~Window() {
    Sdl().GL_DeleteContext(_context);
    Sdl().DestroyWindow(_window);
    Sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

// Can exceed Size() on a high-density display: a 540 by 1170 window at scale 2 has 1080 by 2340
// pixels.
glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    Sdl().GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    Sdl().GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    Sdl().GL_SwapWindow(_window);
}

}  // namespace render
