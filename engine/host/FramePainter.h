#pragma once

#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/atlas/Bitmap.h"
#include "engine/host/SdlSubsystem.h"

namespace Engine {

/// A surface that shows the bitmap's own pixels, and must not outlive it.
SdlPointer<SDL_Surface> SurfaceOf(Bitmap& bitmap);

/// Builds the running launch's frames and hands them to the graphics driver. It holds the atlas's pages.
class FramePainter {
public:
    /// Throws `HostError` when nothing can draw into the window.
    FramePainter(SDL_Window* window, Uint32 rendererFlags);

    SDL_Renderer* Target() const { return _renderer.get(); }
    /// Draws a frame, without presenting it.
    void Paint();

private:
    void UploadPages();

    SdlPointer<SDL_Renderer> _renderer;
    std::vector<SdlPointer<SDL_Texture>> _pages;
    DrawList _list;
};

}  // namespace Engine
