/*
 * Fills a table of SDL function pointers from the shared library at run time, on the first
 * request, and hands out that same table on later ones.
 */
#include "platform/render/SdlLibrary.h"

#include "platform/dynamic/SharedLibrary.h"

namespace render {
namespace {

// The name SDL 2's runtime library is installed under.
constexpr const char* kLibraryFile = "libSDL2-2.0.so.0";

SdlLibrary Load() {
    const platform::SharedLibrary library(kLibraryFile, "SDL");
    SdlLibrary sdl;
    // Each symbol must be paired with its own field. SDL_DestroyWindow and SDL_GL_SwapWindow, for
    // example, share a signature, so swapping them would still compile. A field without a line
    // here stays null.
    library.Find("SDL_GetError", sdl.GetError);
    library.Find("SDL_InitSubSystem", sdl.InitSubSystem);
    library.Find("SDL_QuitSubSystem", sdl.QuitSubSystem);
    library.Find("SDL_CreateWindow", sdl.CreateWindow);
    library.Find("SDL_DestroyWindow", sdl.DestroyWindow);
    library.Find("SDL_GetWindowSize", sdl.GetWindowSize);
    library.Find("SDL_GL_SetAttribute", sdl.GL_SetAttribute);
    library.Find("SDL_GL_CreateContext", sdl.GL_CreateContext);
    library.Find("SDL_GL_DeleteContext", sdl.GL_DeleteContext);
    library.Find("SDL_GL_SetSwapInterval", sdl.GL_SetSwapInterval);
    library.Find("SDL_GL_GetDrawableSize", sdl.GL_GetDrawableSize);
    library.Find("SDL_GL_SwapWindow", sdl.GL_SwapWindow);
    library.Find("SDL_PollEvent", sdl.PollEvent);
    library.Find("SDL_GetTicks64", sdl.GetTicks64);
    library.Find("SDL_Delay", sdl.Delay);
    library.Find("SDL_OpenAudioDevice", sdl.OpenAudioDevice);
    library.Find("SDL_CloseAudioDevice", sdl.CloseAudioDevice);
    library.Find("SDL_PauseAudioDevice", sdl.PauseAudioDevice);
    library.Find("SDL_QueueAudio", sdl.QueueAudio);
    library.Find("SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize);
    return sdl;
}

}  // namespace

const SdlLibrary& SdlLibrary::Get() {
    // The first call runs Load while other threads wait for it. If Load throws, nothing is kept
    // and the next call tries again.
    static const SdlLibrary sdl = Load();
    return sdl;
}

}  // namespace render
