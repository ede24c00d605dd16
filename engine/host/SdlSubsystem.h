/*
 * Ties SDL resources to the lifetime of C++ objects: a subsystem quits with its holder, and smart
 * pointers destroy windows, renderers, textures and surfaces.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace Engine {

/// Keeps one of SDL's subsystems started while it lives.
class SdlSubsystem {
public:
    // A failed start is kept as 0, so that the destructor does not quit a subsystem that this
    // object never started.
    explicit SdlSubsystem(Uint32 flag) : _flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    ~SdlSubsystem() {
        if (_flag != 0) SDL_QuitSubSystem(_flag);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool IsStarted() const { return _flag != 0; }

private:
    Uint32 _flag;
};

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

}  // namespace Engine
