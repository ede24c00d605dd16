#pragma once

#include <memory>
#include <string>

#include "engine/scene/Application.h"

namespace Engine {

class Window;

/// Runs a launch in a desktop window: feeds it the real clock and the player's input, and shows and sounds its frames.
class WindowHost {
public:
    /// Opens a portrait window that fits the desktop. Throws `HostError` when there is no display.
    explicit WindowHost(const std::string& title);
    ~WindowHost();

    /// The window as it is now, for the launch's settings.
    Screen GetScreen() const;
    /// Runs frames until the window is closed or the process is asked to end, then quits the launch.
    void Run(Application& app);

private:
    class Loop;

    std::unique_ptr<Window> _window;
};

}  // namespace Engine
