#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "tests/support/ChildProcess.h"

struct _XDisplay;

namespace Testing {

/// An X server of its own, on which the programs started from now on open their windows, with a mouse and the little
/// of a window manager that a test needs. A window is given by its X id, as xdotool prints it.
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();

    /// Empty while no window of that title is shown.
    std::string FindWindow(const std::string& title) const;
    Engine::Vec2 SizeOf(const std::string& window) const;
    void Resize(const std::string& window, Engine::Vec2 size) const;
    /// `point` is in pixels from the window's top left.
    void Click(const std::string& window, Engine::Vec2 point) const;
    /// Asks the program to close the window, as the button in a title bar does. Debian 12's xdotool can only destroy
    /// it.
    void Close(const std::string& window) const;

private:
    ChildProcess _server;
    _XDisplay* _display = nullptr;
};

}  // namespace Testing
