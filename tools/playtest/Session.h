#pragma once

#include <memory>
#include <mutex>

#include "engine/base/FolderLock.h"
#include "engine/base/Log.h"
#include "engine/base/TemporaryFolder.h"
#include "tools/playtest/Options.h"
#include "tools/playtest/Target.h"

namespace Playtest {

/// One launch of the real application, on a manual clock and with no window, and a finger to play it with. Points are
/// window pixels from the top left, and seconds are real ones. What cannot be done throws `Failure`.
class Session {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kDefaultPatience = 60;

    /// Launches; no frame has run yet.
    explicit Session(const Options& options = {});

    void RunFrames(std::int64_t count);
    void Wait(double seconds);
    /// Runs frames until the target is visible.
    void WaitUntil(const Target& target, double seconds = kDefaultPatience);
    /// Runs frames until the condition holds, and says whether it came to that.
    bool WaitFor(const std::function<bool()>& condition, double seconds = kDefaultPatience);

    /// The first visible match; one on screen before one that is scrolled away.
    std::optional<Sight> Find(const Target& target) const;
    bool IsVisible(const Target& target) const;
    /// Each visible text and control.
    std::vector<Sight> ListUi() const;
    void Screenshot(const std::filesystem::path& file) const;

    /// Takes two frames.
    void Tap(const Target& target) { Hold(target, kFrame); }
    void Hold(const Target& target, double seconds);
    void TapAt(Vec2 point) { HoldAt(point, kFrame); }
    void HoldAt(Vec2 point, double seconds);
    /// A swipe of 0.2 s.
    void Drag(Vec2 from, Vec2 to);
    /// Replaces the text of the focused field.
    void Type(std::string_view text);

    /// Sends the application to the background, and brings it back.
    void Pause() { SetInBackground(true); }
    void Resume() { SetInBackground(false); }
    bool IsInBackground() const { return _isInBackground; }
    /// An orderly quit, after which only the errors can be asked for. The destructor does the same.
    void Quit() { _app.reset(); }
    bool HasQuit() const { return !_app; }
    /// Ends the process at once, with no hook run.
    [[noreturn]] void Crash(int status);

    /// The error lines logged so far, those of the launch itself included.
    std::vector<std::string> Errors() const;
    /// The seconds that have been run.
    double Elapsed() const { return static_cast<double>(_frames) / 60; }
    /// For choices of the player's: it follows the seed, and leaves the game's own numbers alone.
    Random& GetRandom() { return _random; }
    /// Throws once it has quit.
    Application& GetApp() const;

private:
    void Record(Log::Level level, std::string_view message);
    void Touch(InputEvent::Kind kind, Vec2 point);
    void SetInBackground(bool isInBackground);

    bool _printsLog;
    mutable std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    Log::Sink _sink{[this](auto level, auto message) { Record(level, message); }};
    std::optional<TemporaryFolder> _temporaryFolder;
    std::optional<FolderLock> _lock;
    Random _random;
    std::int64_t _frames = 0;
    bool _isInBackground = false;
    std::unique_ptr<Application> _app;
};

}  // namespace Playtest
