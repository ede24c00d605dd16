#pragma once

#include <string>

#include "engine/host/FramePainter.h"
#include "engine/scene/Application.h"

namespace Engine {

/// The game's window on the desktop: portrait, resizable, and as dense as the display.
class Window {
public:
    /// Throws `HostError` when there is no display.
    explicit Window(const std::string& title);

    Screen GetScreen() const;
    /// The size in the units that the mouse is measured in.
    Vec2 SizeInPoints() const;
    void SetIcon(const Sprite& icon);
    /// Draws and shows the running launch's frame.
    void Present();

private:
    SdlSubsystem _video;
    SdlPointer<SDL_Window> _window;
    FramePainter _painter;
};

}  // namespace Engine
