/*
 * Runs a private X server and drives the windows on it. Finding, resizing and clicking each start
 * an xdotool process, while size queries and close requests use the connection opened in the
 * constructor. Both reach the server through `DISPLAY`, which the constructor sets for this
 * process and the programs it starts later.
 */
#include "tests/window/VirtualDesktop.h"

#include <X11/Xlib.h>

namespace Testing {
namespace {

using Engine::Vec2;

/// The first line that it prints.
std::string Xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    ChildProcess tool(std::move(words));
    const auto answer = tool.ReadLine();
    // Lets the tool finish its work, since the destructor alone would kill it, perhaps before it
    // has sent a click.
    tool.Wait();
    return answer.value_or("");
}

std::string Pixels(float value) {
    return std::to_string(std::lround(value));
}

}  // namespace

// With -displayfd the server picks a free display, and prints its number once it is ready.
VirtualDesktop::VirtualDesktop()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x640x24", "-nolisten", "tcp", "-noreset"}) {
    if (const auto number = _server.ReadLine()) {
        setenv("DISPLAY", (':' + *number).c_str(), 1);
        _display = XOpenDisplay(nullptr);
    }
    if (!_display) throw std::runtime_error("Xvfb did not start");
    // An inherited value of either variable could lead SDL programs away from this X server.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDesktop::~VirtualDesktop() {
    XCloseDisplay(_display);
    // Lets it remove its socket.
    _server.Send(SIGTERM);
    _server.Wait();
}

std::string VirtualDesktop::FindWindow(const std::string& title) const {
    // The name is a regular expression, and the anchors keep a longer title from matching.
    return Xdotool({"search", "--onlyvisible", "--name", '^' + title + '$'});
}

Vec2 VirtualDesktop::SizeOf(const std::string& window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(_display, std::stoul(window), &attributes);
    return {attributes.width, attributes.height};
}

void VirtualDesktop::Resize(const std::string& window, Vec2 size) const {
    Xdotool({"windowmove", window, "0", "0", "windowsize", window, Pixels(size.x), Pixels(size.y)});
}

void VirtualDesktop::Click(const std::string& window, Vec2 point) const {
    Xdotool({"mousemove", "--window", window, Pixels(point.x), Pixels(point.y), "click", "1"});
}

void VirtualDesktop::Close(const std::string& window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(_display, "WM_DELETE_WINDOW", False));
    XSendEvent(_display, event.xclient.window, False, NoEventMask, &event);
    // Xlib buffers the event; this sends it and waits until the server has processed it.
    XSync(_display, False);
}

}  // namespace Testing
