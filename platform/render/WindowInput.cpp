/*
 * Drains SDL's event queue and passes pointer and key events on to the engine's input. Mouse
 * events arrive in window coordinates and touches as fractions, so each has its own conversion
 * into drawable pixels with y growing upwards. Both sizes are read once per call, so the events of
 * one call share the same mapping.
 */
#include "platform/render/WindowInput.h"

#include "platform/render/SdlLibrary.h"

namespace render {
namespace {

// Window coordinates (origin top left) to drawable pixels (origin bottom left).
glm::vec2 ToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawable) {
    // With a 540 by 1170 window and a 1080 by 2340 drawable the scale is 2, so a click at (100,
    // 200) becomes (200, 2340 - 400) = (200, 1940). The lower bound of 1 avoids dividing by zero
    // for a window without extent.
    const glm::vec2 scale = glm::vec2(drawable) / glm::vec2(glm::max(windowSize, glm::ivec2(1)));
    const glm::vec2 pixels = windowPoint * scale;
    return {pixels.x, static_cast<float>(drawable.y) - pixels.y};
}

// Touches come in as fractions of the window.
glm::vec2 TouchToScreen(float x, float y, glm::ivec2 drawable) {
    // A touch at (0.25, 0.1) on a 1080 by 2340 drawable lands at (270, 2106).
    const glm::vec2 size(drawable);
    return {x * size.x, (1.0f - y) * size.y};
}

}  // namespace

bool PumpWindowEvents(const Window& window, engine::Input& input) {
    const glm::ivec2 windowSize = window.Size();
    const glm::ivec2 drawable = window.DrawableSize();
    bool open = true;
    SDL_Event event;
    while (Sdl().PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so events queued behind it still reach the input.
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events too; their mouse echo would tap twice.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                {
                    // The braces around this give the point its own scope; without them the later
                    // case labels would jump past its initialisation, which C++ forbids.
                    const glm::vec2 at = ToScreen(
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                        windowSize, drawable);
                    if (event.type == SDL_MOUSEBUTTONDOWN) {
                        input.QueuePointerDown(at);
                    } else {
                        input.QueuePointerUp(at);
                    }
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                input.QueuePointerMove(ToScreen(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                    windowSize, drawable));
                break;
            case SDL_FINGERDOWN:
                input.QueuePointerDown(TouchToScreen(event.tfinger.x, event.tfinger.y, drawable));
                break;
            case SDL_FINGERMOTION:
                input.QueuePointerMove(TouchToScreen(event.tfinger.x, event.tfinger.y, drawable));
                break;
            case SDL_FINGERUP:
                input.QueuePointerUp(TouchToScreen(event.tfinger.x, event.tfinger.y, drawable));
                break;
            case SDL_KEYDOWN:
                // A held key makes SDL send repeated key-downs; only the first is passed on, so
                // one press gives one down.
                if (event.key.repeat == 0) input.QueueKeyDown(event.key.keysym.sym);
                break;
            case SDL_KEYUP:
                input.QueueKeyUp(event.key.keysym.sym);
                break;
            default:
                break;
        }
    }
    return open;
}

}  // namespace render
