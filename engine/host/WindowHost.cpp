#include "engine/host/WindowHost.h"

#include <thread>

#include "engine/graphics/atlas/Font.h"
#include "engine/host/AudioDevice.h"
#include "engine/host/InputTranslator.h"
#include "engine/host/Window.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;
/// A signal that another thread takes does not end a wait for events, so a minimised window looks up this often.
constexpr int kMinimisedWaitMilliseconds = 1000;

}  // namespace

/// One launch's turns in the window.
class WindowHost::Loop {
public:
    Loop(Window& window, Application& app) : _window(window), _app(app), _input(app.GetInput()) {}

    void Run() {
        // The first picture comes before the sound card, which can be slow to open.
        ShowFrame();
        _audio.emplace();
        _lastFrame = _nextFrame = SteadyClock::now();
        while (HandleEvents()) {
            if (!_isMinimised) {
                ShowFrame();
                _audio->Update();
            }
            Wait();
        }
    }

private:
    /// False when it is time to quit.
    bool HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
            _input.Translate(event);
        }
        return true;
    }

    void HandleWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return SetMinimised(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return _app.SetFocused(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: _input.CancelTouches(); return _app.SetFocused(false);
            default: return;
        }
    }

    void SetMinimised(bool isMinimised) {
        if (std::exchange(_isMinimised, isMinimised) == isMinimised) return;
        if (isMinimised) {
            _input.CancelTouches();
            // An open sound card keeps a thread busy mixing silence.
            _audio.reset();
        } else {
            _audio.emplace();
            // Still in the background, so the time away reaches the calendar and nothing else.
            AdvanceLaunch();
        }
        _app.SetPaused(PauseReason::Background, isMinimised);
    }

    void ShowFrame() {
        const Screen screen = _window.GetScreen();
        _app.SetScreen(screen);
        _input.SetWindowSize(_window.SizeInPoints(), screen.Size());
        AdvanceLaunch();
        _window.Present();
        _app.allowsScreenSleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }

    void AdvanceLaunch() {
        const auto now = SteadyClock::now();
        _app.Frame(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
    }

    void Wait() {
        if (_isMinimised) {
            SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
            return;
        }
        const int rate = _app.targetFrameRate > 0 ? _app.targetFrameRate : kDefaultFrameRate;
        // A late frame is not made up for by hurrying the next ones.
        _nextFrame = std::max(_nextFrame + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    Window& _window;
    Application& _app;
    InputTranslator _input;
    /// Open while the window shows.
    std::optional<AudioDevice> _audio;
    SteadyClock::time_point _lastFrame = SteadyClock::now();
    SteadyClock::time_point _nextFrame;
    bool _isMinimised = false;
};

WindowHost::WindowHost(const std::string& title) : _window(std::make_unique<Window>(title)) {}

WindowHost::~WindowHost() = default;

Screen WindowHost::GetScreen() const {
    return _window->GetScreen();
}

void WindowHost::Run(Application& app) {
    // A missing font stops the start here, and does not fail in every label.
    Font::Current();
    _window->SetIcon(Sprite::Load("ui/app_icon"));
    Loop(*_window, app).Run();
    app.Quit();
}

}  // namespace Engine
