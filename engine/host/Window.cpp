/*
 * Opens the game's window, reports its size in pixels and points, and presents frames in it.
 * Construction starts video, opens the window and then makes the painter, and a failure on the way
 * ends in a `HostError`. Each frame is painted first and then shown.
 */
#include "engine/host/Window.h"

#include <fmt/format.h>

#include "engine/base/Assets.h"
#include "engine/graphics/atlas/SvgDocument.h"
#include "engine/host/HostError.h"

namespace Engine {
namespace {

/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDesktop = 0.9f;
constexpr glm::ivec2 kProportions{9, 16};
constexpr glm::ivec2 kSmallestWindow = kProportions * 20;
constexpr glm::ivec2 kIconSize{128};

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value;
}

SdlSubsystem StartVideo() {
    // Left to itself, SDL would fall back to a driver that shows nothing.
    if (!IsSet("SDL_VIDEODRIVER")) {
        const bool hasX = IsSet("DISPLAY");
        const bool hasWayland = IsSet("WAYLAND_DISPLAY");
        if (!hasX && !hasWayland) throw HostError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        // SDL tries the listed drivers in order, so X11 goes first where both are present.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX ? "x11,wayland" : "wayland");
    }
    // Otherwise SDL would report each touch a second time as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

SDL_Window* OpenWindow(const SdlSubsystem& video, const std::string& title) {
    if (!video.IsStarted()) throw HostError(fmt::format("no display: {}", SDL_GetError()));

    glm::ivec2 size = Screen().Size();
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // Whole multiples keep the proportions exact. A usable desktop of 1920 by 1080 allows 192
        // and 60 of them; the smaller gives a window of 540 by 960.
        const glm::ivec2 multiples = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(kProportions);
        size = glm::max(kProportions * std::min(multiples.x, multiples.y), kSmallestWindow);
    }
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    // Asking for OpenGL now saves the renderer from replacing the window.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    // Where no OpenGL window can be had, a plain one still leaves SDL the choice of another
    // renderer.
    if (!window) window = open(0);
    if (!window) throw HostError(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

}  // namespace

// Each initialiser uses the member before it, so the class must declare them in this order.
Window::Window(const std::string& title)
    : _video(StartVideo()), _window(OpenWindow(_video, title)), _painter(_window.get(), SDL_RENDERER_PRESENTVSYNC) {}

Screen Window::GetScreen() const {
    Screen screen;
    SDL_GetRendererOutputSize(_painter.Target(), &screen.width, &screen.height);
    // Scales by pixels per point: 1920 pixels over 960 points double the dpi.
    screen.dpi *= screen.Size().y / SizeInPoints().y;
    return screen;
}

Vec2 Window::SizeInPoints() const {
    glm::ivec2 size{1};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::SetIcon(const Sprite& icon) {
    Bitmap bitmap = SvgDocument(App().GetAssets().Read(AssetKind::Art, icon.Name())).Rasterise(icon.Size(), kIconSize);
    // A picture that cannot be drawn leaves the window's icon as it was.
    if (!bitmap.IsEmpty()) SDL_SetWindowIcon(_window.get(), SurfaceOf(bitmap).get());
}

void Window::Present() {
    _painter.Paint();
    SDL_RenderPresent(_painter.Target());
}

}  // namespace Engine
