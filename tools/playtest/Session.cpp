/*
 * Launches the application and plays it one frame at a time. RunFrames is where time passes: the
 * waits, touches and typing all go through it, so the frame count is the session's clock. A touch
 * is pushed as an input event and followed by a frame, which makes a tap or swipe a series of such
 * steps. GetApp guards the way to the application and throws once it has quit.
 */
#include "tools/playtest/Session.h"

#include "engine/host/Screenshot.h"
#include "engine/ui/TextField.h"
#include "tools/playtest/Aim.h"

namespace Playtest {
namespace {

constexpr int kSwipeFrames = 12;

std::int64_t FramesIn(double seconds) {
    // Rounds because kFrame is a float slightly above 1/60: 0.25 s comes to just under 15 frames,
    // which truncation would make 14.
    return std::llround(seconds / Session::kFrame);
}

std::unique_ptr<Application> Launch(const Options& options, const std::filesystem::path& dataFolder) {
    using namespace std::chrono;
    // Without a date the current time is cut to its UTC day, so launches on the same day share one
    // start time.
    const sys_days day = options.date ? sys_days(*options.date) : floor<days>(system_clock::now());
    LaunchSettings settings{.dataFolder = dataFolder,
                            .seed = options.seed,
                            .startTime = day + hours(12),
                            .screen = options.screen,
                            .scenes = options.scenes};
    if (options.scenes.empty()) return Launcher::Launch(options.program, std::move(settings));
    auto app = std::make_unique<Application>(std::move(settings));
    app->Start();
    return app;
}

}  // namespace

// Members are built in the order of their declaration, so the log sink already records while the
// launch runs. They go in reverse: the application first, then the lock, then the temporary
// folder. The inverted seed keeps the player's choices from starting on the same seed as the
// application.
Session::Session(const Options& options) : _printsLog(options.printsLog), _random(~options.seed) {
    const auto& folder = options.dataFolder.empty() ? _temporaryFolder.emplace().Path() : options.dataFolder;
    // The lock comes before the launch, so that a folder in use elsewhere is refused before an
    // application is started on it.
    if (_lock.emplace(folder).IsInUseElsewhere()) throw Failure("another copy is running on " + folder.string());
    _app = Launch(options, folder);
}

void Session::RunFrames(std::int64_t count) {
    for (; count > 0; --count, ++_frames) GetApp().Frame(kFrame);
}

void Session::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

void Session::WaitUntil(const Target& target, double seconds) {
    if (WaitFor([&] { return IsVisible(target); }, seconds)) return;
    throw Failure(fmt::format("{} is not visible after {} s", target.ToString(), seconds));
}

bool Session::WaitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after the last: a wait of 1 s runs at
    // most 60 frames and tests 61 times, and a wait of 0 s still tests once.
    for (std::int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames(1);
    }
    return true;
}

std::optional<Sight> Session::Find(const Target& target) const {
    // Called only for its exception after a quit.
    GetApp();
    std::optional<Sight> found;
    for (Sight& sight : target.FindAll()) {
        if (sight.isOnScreen) return std::move(sight);
        if (!found) found = std::move(sight);
    }
    return found;
}

bool Session::IsVisible(const Target& target) const {
    // A point has no object to look for; it counts as visible when it lies inside the window.
    if (target.Point()) return Rect{{0, 0}, GetApp().GetScreen().Size()}.Contains(*target.Point());
    return Find(target).has_value();
}

std::vector<Sight> Session::ListUi() const {
    GetApp();
    std::vector<Sight> sights = LookAround();
    std::erase_if(sights, [](const Sight& sight) { return !sight.text && !sight.interactable; });
    return sights;
}

void Session::Screenshot(const std::filesystem::path& file) const {
    GetApp();
    SaveScreenshot(file);
}

void Session::Hold(const Target& target, double seconds) {
    GetApp();
    HoldAt(AimAt(target), seconds);
}

void Session::HoldAt(Vec2 point, double seconds) {
    Touch(InputEvent::Kind::TouchBegan, point);
    // Touch has run the first frame of the hold itself. A tap of one frame leaves 0 to run here,
    // and a count below 0 runs none.
    RunFrames(FramesIn(seconds) - 1);
    Touch(InputEvent::Kind::TouchEnded, point);
}

void Session::Drag(Vec2 from, Vec2 to) {
    Touch(InputEvent::Kind::TouchBegan, from);
    for (int frame = 1; frame <= kSwipeFrames; ++frame) {
        // The fraction goes from 1/12 to 12/12, so the last move lands on the end point before the
        // finger lifts.
        Touch(InputEvent::Kind::TouchMoved, Lerp(from, to, static_cast<float>(frame) / kSwipeFrames));
    }
    Touch(InputEvent::Kind::TouchEnded, to);
}

void Session::Type(std::string_view text) {
    Input& input = GetApp().GetInput();
    TextField* field = TextField::Focused();
    if (!field || GetApp().IsPaused()) throw Failure("no text field has the focus");
    field->SetText("");
    input.Push({.kind = InputEvent::Kind::Text, .text = std::string(text)});
    RunFrames(1);
}

void Session::Crash(int status) {
    // _Exit runs no destructors, so the temporary folder has to be removed by hand first.
    _temporaryFolder.reset();
    std::_Exit(status);
}

std::vector<std::string> Session::Errors() const {
    const std::scoped_lock lock(_errorsMutex);
    return _errors;
}

Application& Session::GetApp() const {
    if (!_app) throw Failure("the application has quit");
    return *_app;
}

void Session::Record(Log::Level level, std::string_view message) {
    if (_printsLog) Log::Print(level, message);
    if (level != Log::Level::Error) return;
    const std::scoped_lock lock(_errorsMutex);
    _errors.emplace_back(message);
}

void Session::Touch(InputEvent::Kind kind, Vec2 point) {
    // Checked before anything is pushed, so a refused touch leaves no event behind.
    if (_isInBackground) throw Failure("the application is in the background");
    Input& input = GetApp().GetInput();
    input.Push({.kind = kind, .position = FlipY(point)});
    RunFrames(1);
}

void Session::SetInBackground(bool isInBackground) {
    _isInBackground = isInBackground;
    GetApp().SetPaused(PauseReason::Background, isInBackground);
}

}  // namespace Playtest
