/*
 * Runs one launch: every frame moves the clock, then passes control in a fixed order through
 * input, first frames, physics, updates, routines, animation, destruction, scene change and
 * layout. The phase signals and the scene take turns, with the scene's routines resumed between
 * them. Pause and focus flags may change at any moment; they are announced to the scene one change
 * at a time, and quitting stops both frames and announcements.
 */
#include "engine/scene/Application.h"

#include "engine/base/Assets.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

// Limits game time after scaling: 0.05 real seconds at scale 3 would be 0.15 and become 0.1. It
// also bounds what one frame adds to the physics backlog; real time is not cut.
constexpr float kLongestFrame = 0.1f;
/// What the first frame of a scene counts for, however long the loading took.
constexpr float kFirstFrame = 1.0f / 60;

}  // namespace

Application::Application(LaunchSettings settings)
    : _settings(std::move(settings)),
      _random(_settings.seed),
      _preferences(std::make_unique<Preferences>(_settings.dataFolder)),
      _assets(std::make_unique<Assets>(_settings.assetRoot.empty() ? Assets::DefaultRoot() : _settings.assetRoot)),
      _scene(std::make_unique<Scene>(_clock)) {
    // Throwing from the constructor skips the destructor, so the running launch keeps its place in
    // `_current`.
    if (_current) throw std::logic_error("Another launch is still running");
    _current = this;
    ++_launchCount;
}

Application::~Application() {
    Quit();
    // Launch state is destroyed while `_current` is still set, so its destructors can reach the
    // application.
    _store.Clear();
    _current = nullptr;
}

void Application::Start() {
    LoadScene(0);
}

void Application::Frame(float realSeconds) {
    using Moment = RoutineScheduler::Moment;

    if (_hasQuit) return;
    // Comes before the background check, so the calendar goes on while the game is out of sight.
    AdvanceClock(realSeconds);
    if (_isInBackground) return;

    // A pause that begins or ends during a frame counts from the next one.
    const bool isPaused = IsPaused();
    _input.BeginFrame();
    RunPhase(Phase::Input);
    _scene->RunFirstFrames(isPaused);
    if (!isPaused) RunPhysicsSteps();
    _scene->RunUpdates(isPaused);
    _scene->Routines().Run(Moment::AfterUpdate, isPaused);
    if (!isPaused) {
        RunPhase(Phase::Animators);
        RunPhase(Phase::Tweens);
        RunPhase(Phase::Particles);
    }
    _scene->Routines().Run(Moment::EndOfFrame, isPaused);
    _scene->DestroyDoomed();
    // A requested load waits until the pause is over. The request is taken out before the scene is
    // built, so a build that throws is logged once and not tried again every frame.
    if (_sceneToLoad && !isPaused) {
        Guarded(nullptr, [this] { LoadScene(*std::exchange(_sceneToLoad, std::nullopt)); });
    }
    RunPhase(Phase::Layout);
}

void Application::Quit() {
    // Set before anything is raised, so a handler that calls `Quit`, or the destructor later,
    // returns here at once.
    if (std::exchange(_hasQuit, true)) return;
    // Each handler on its own: one that throws must not keep another from ending its waits or joining its threads.
    const auto guarded = [](const auto& call) { Guarded(nullptr, call); };
    _onQuitting.Each(guarded);
    _scene->AnnounceQuit();
    _scene->Clear(true);
    _onQuit.Each(guarded);
    _preferences->Save();
}

void Application::LoadSceneAsync(int index) {
    // A second request before the load replaces the first.
    _sceneToLoad = index;
}

void Application::SetPaused(PauseReason reason, bool paused) {
    (reason == PauseReason::Background ? _isInBackground : _isCovered) = paused;
    AnnounceChanges();
}

void Application::SetFocused(bool focused) {
    _isFocused = focused;
    AnnounceChanges();
}

std::chrono::system_clock::time_point Application::UtcNow() const {
    const std::chrono::duration<double> elapsed(_secondsSinceStart.load());
    return _settings.startTime + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

std::chrono::local_time<std::chrono::system_clock::duration> Application::LocalNow() const {
    return std::chrono::local_time<std::chrono::system_clock::duration>(UtcNow().time_since_epoch() +
                                                                        _settings.utcOffset);
}

void Application::AdvanceClock(float realSeconds) {
    // Takes the true time even when the first frame of a scene is counted as shorter, so loading
    // does not set the calendar back. It is atomic because other threads read it through `UtcNow`.
    _secondsSinceStart = _secondsSinceStart + realSeconds;
    _clock.realDelta = std::exchange(_isFreshScene, false) ? kFirstFrame : realSeconds;
    _clock.delta = IsPaused() ? 0 : std::min(_clock.realDelta * _clock.scale, kLongestFrame);
    _clock.realNow += _clock.realDelta;
    _clock.now += _clock.delta;
    _clock.stepBacklog += _clock.delta;
    ++_clock.frame;
}

void Application::RunPhysicsSteps() {
    // While steps run, `delta` reads as the length of a step; the frame's own value is put back
    // for the updates.
    const float frameDelta = std::exchange(_clock.delta, Time::kPhysicsStep);
    // With a backlog of 2.5 steps, two run and the half stays for the next frame.
    while (_clock.stepBacklog >= Time::kPhysicsStep) {
        _clock.stepBacklog -= Time::kPhysicsStep;
        ++_clock.step;
        _scene->RunPhysicsSteps();
        RunPhase(Phase::Physics);
        _scene->Routines().Run(RoutineScheduler::Moment::AfterPhysicsStep, false);
    }
    _clock.delta = frameDelta;
}

void Application::RunPhase(Phase phase) {
    Guarded(nullptr, On(phase));
}

void Application::LoadScene(int index) {
    // Looked up before the old scene is cleared, so a bad index throws while that scene still
    // stands.
    const SceneDefinition& definition = _settings.scenes.at(index);
    _scene->Clear(false);
    TemplateBuild build(definition.name, nullptr);
    definition.build(build.Root());
    build.Finish();
    _isFreshScene = true;
}

void Application::AnnounceChanges() {
    // A hook may pause again, as an ad on returning does. Everyone hears one change before anyone hears the next.
    if (std::exchange(_isAnnouncing, true)) return;
    while (!_hasQuit) {
        // Losing focus is told before a pause and regaining it after the pause ends. A focused
        // game sent to the background hears focus lost, then paused; on return it hears resumed,
        // then focus gained.
        const bool hasFocus = _isFocused && !IsPaused();
        if (_announcedFocus && !hasFocus) {
            _scene->AnnounceFocus(_announcedFocus = false);
        } else if (_announcedPause != IsPaused()) {
            _scene->AnnouncePause(_announcedPause = IsPaused());
            if (_announcedPause) _preferences->Save();
        } else if (!_announcedFocus && hasFocus) {
            _scene->AnnounceFocus(_announcedFocus = true);
        } else {
            break;
        }
    }
    _isAnnouncing = false;
}

}  // namespace Engine
