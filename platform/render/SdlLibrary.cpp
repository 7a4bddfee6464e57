#include "platform/render/SdlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace render {
namespace {

// The name SDL 2's runtime library is installed under.
constexpr const char* kLibraryFile = "libSDL2-2.0.so.0";

template <class Function>
void Find(void* library, const char* name, Function& function) {
    void* address = dlsym(library, name);
    if (address == nullptr) throw std::runtime_error(std::string("SDL has no ") + name);
    function = reinterpret_cast<Function>(address);
}

SdlLibrary Load() {
    void* library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        throw std::runtime_error(std::string("cannot load SDL: ") +
                                 (reason != nullptr ? reason : kLibraryFile));
    }
    SdlLibrary sdl;
    Find(library, "SDL_GetError", sdl.GetError);
    Find(library, "SDL_InitSubSystem", sdl.InitSubSystem);
    Find(library, "SDL_QuitSubSystem", sdl.QuitSubSystem);
    Find(library, "SDL_CreateWindow", sdl.CreateWindow);
    Find(library, "SDL_DestroyWindow", sdl.DestroyWindow);
    Find(library, "SDL_GetWindowSize", sdl.GetWindowSize);
    Find(library, "SDL_GL_SetAttribute", sdl.GL_SetAttribute);
    Find(library, "SDL_GL_CreateContext", sdl.GL_CreateContext);
    Find(library, "SDL_GL_DeleteContext", sdl.GL_DeleteContext);
    Find(library, "SDL_GL_SetSwapInterval", sdl.GL_SetSwapInterval);
    Find(library, "SDL_GL_GetDrawableSize", sdl.GL_GetDrawableSize);
    Find(library, "SDL_GL_SwapWindow", sdl.GL_SwapWindow);
    Find(library, "SDL_PollEvent", sdl.PollEvent);
    Find(library, "SDL_GetTicks64", sdl.GetTicks64);
    Find(library, "SDL_Delay", sdl.Delay);
    Find(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice);
    Find(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice);
    Find(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice);
    Find(library, "SDL_QueueAudio", sdl.QueueAudio);
    Find(library, "SDL_GetQueuedAudioSize", sdl.GetQueuedAudioSize);
    return sdl;
}

}  // namespace

const SdlLibrary& SdlLibrary::Get() {
    static const SdlLibrary sdl = Load();
    return sdl;
}

}  // namespace render
