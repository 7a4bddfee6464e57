#pragma once

#include <glm/glm.hpp>
#include <string>

struct SDL_Window;

namespace render {

struct WindowSettings {
    std::string title = "Domvale";
    // In screen coordinates; a portrait phone by default.
    int width = 540;
    int height = 1170;
    bool visible = true;
    bool resizable = true;
    // Samples per pixel asked for; a display without multisampling, or a software
    // rasteriser, gets a plain window.
    int samples = 4;
};

// An SDL window with a current OpenGL 3.3 core context, functions loaded through epoxy.
// One per process at a time; it starts and stops SDL's video.
class Window {
public:
    // Throws std::runtime_error when there is no display or no 3.3 core context.
    explicit Window(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // In pixels of the default framebuffer.
    glm::ivec2 DrawableSize() const;
    // In the coordinates of the window's events.
    glm::ivec2 Size() const;
    int Samples() const { return _samples; }

    void Present();

private:
    // The window and its context, with `_samples` if the display has them, else without.
    void Open(const WindowSettings& settings);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _samples = 0;
};

}  // namespace render
