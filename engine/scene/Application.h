#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/scene/Input.h"
#include "engine/scene/LaunchStore.h"
#include "engine/scene/Time.h"

namespace Engine {

class Assets;
class Preferences;
class Scene;
class SceneObject;

/// The surface that the game is shown on, in pixels from the bottom left.
struct Screen {
    int width = 540;
    int height = 960;
    float dpi = 96;
    /// What notches and system bars take from each edge: left, bottom, right, top.
    Vec4 unsafeInsets{0};

    Vec2 Size() const { return {width, height}; }
    Rect SafeArea() const { return {{unsafeInsets.x, unsafeInsets.y}, Size() - Vec2(unsafeInsets.z, unsafeInsets.w)}; }
};

struct SceneDefinition {
    std::string name;
    /// Builds the scene under the root. No component is created until it returns.
    std::function<void(SceneObject& root)> build;
};

struct LaunchSettings {
    std::filesystem::path dataFolder;
    /// Empty for the assets that ship beside the program.
    std::filesystem::path assetRoot;
    std::uint64_t seed = 1;
    /// The date and time of the launch; the calendar moves on from here with the real seconds handed to `Frame`.
    std::chrono::system_clock::time_point startTime;
    std::chrono::seconds utcOffset{0};
    Screen screen;
    /// The scenes by index; `Start` loads the first.
    std::vector<SceneDefinition> scenes;
};

/// The moments of a frame at which the engine's other systems work, in order.
enum class Phase { Input, Physics, Animators, Tweens, Particles, Layout, Count };

enum class PauseReason {
    /// The application is out of sight; nothing runs.
    Background,
    /// Something of the system's covers it, such as an ad. Input, layout and the objects marked with
    /// `SetRunsWhilePaused` go on, in real time only.
    Overlay
};

/// One launch. It owns the clock, the random source, the scene, the services and all state behind static accessors,
/// and runs a frame whenever its host hands it some time. Only one exists at a time.
class Application {
public:
    explicit Application(LaunchSettings settings);
    /// Quits in order, unless that has happened.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current() { return *_current; }
    static bool Exists() { return _current != nullptr; }
    /// How many launches the process has made: the number of the current launch, or of the last one once it is gone.
    /// Any thread may ask, even while a launch ends or begins.
    static std::uint64_t LaunchCount() { return _launchCount; }

    /// Loads the first scene. Provide the services before. An error in building the scene reaches the caller.
    void Start();
    /// Runs one frame, for which that many real seconds have passed. Drawing is left to the host.
    void Frame(float realSeconds);
    /// Raises `OnQuitting`, tells every component, destroys the scene, raises `OnQuit` and saves the preferences. Not
    /// from inside a frame. A handler of either signal that throws is logged, and the others still run.
    void Quit();

    /// Replaces the scene at the end of this frame.
    void LoadSceneAsync(int index);
    bool IsLoadingScene() const { return _sceneToLoad.has_value(); }

    /// The application is paused while any reason holds. Pausing saves the preferences, after the components' hooks.
    void SetPaused(PauseReason reason, bool paused);
    bool IsPaused() const { return _isInBackground || _isCovered; }
    void SetFocused(bool focused);

    /// A system subscribes to its phase when its launch state is made. `Physics` comes once for each step.
    Signal<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// Raised first by `Quit`, before any component hears of it: the moment to end the waits of other threads for
    /// this one, which runs nothing more for them.
    Signal<>& OnQuitting() { return _onQuitting; }
    /// Raised by `Quit` once the scene is gone, while all launch state still stands: the moment to join threads.
    Signal<>& OnQuit() { return _onQuit; }

    Scene& GetScene() const { return *_scene; }
    const Clock& GetClock() const { return _clock; }
    void SetTimeScale(float scale) { _clock.scale = scale; }
    Random& GetRandom() { return _random; }
    Input& GetInput() { return _input; }
    Preferences& Prefs() const { return *_preferences; }
    Assets& GetAssets() const { return *_assets; }
    LaunchStore& Store() { return _store; }
    const std::filesystem::path& DataFolder() const { return _settings.dataFolder; }
    const Screen& GetScreen() const { return _settings.screen; }
    void SetScreen(const Screen& screen) { _settings.screen = screen; }

    /// The calendar, as of this frame. Any thread may ask.
    std::chrono::system_clock::time_point UtcNow() const;
    std::chrono::local_time<std::chrono::system_clock::duration> LocalNow() const;

    // Wishes of the game that the host follows.
    int targetFrameRate = 60;
    bool allowsScreenSleep = true;

private:
    void AdvanceClock(float realSeconds);
    void RunPhysicsSteps();
    void RunPhase(Phase phase);
    void LoadScene(int index);
    void AnnounceChanges();

    static inline Application* _current = nullptr;
    static inline std::atomic<std::uint64_t> _launchCount = 0;

    LaunchSettings _settings;
    Clock _clock;
    std::atomic<double> _secondsSinceStart = 0;
    Random _random;
    Input _input;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<Assets> _assets;
    std::unique_ptr<Scene> _scene;
    LaunchStore _store;
    std::array<Signal<>, static_cast<std::size_t>(Phase::Count)> _phases;
    Signal<> _onQuitting;
    Signal<> _onQuit;
    std::optional<int> _sceneToLoad;
    bool _isFreshScene = false;
    bool _isInBackground = false;
    bool _isCovered = false;
    bool _isFocused = true;
    bool _announcedPause = false;
    bool _announcedFocus = true;
    bool _isAnnouncing = false;
    bool _hasQuit = false;
};

inline Application& App() {
    return Application::Current();
}

/// The launch's one T, default-constructed on first use. This is where anything "static" lives. It outlasts the scene.
template <class T>
T& LaunchState() {
    return App().Store().Get<T>();
}

/// Where the launch keeps its implementation of an interface.
template <class Interface>
struct ServiceSlot {
    std::shared_ptr<Interface> service;
};

template <class Interface>
void ProvideService(std::shared_ptr<Interface> service) {
    LaunchState<ServiceSlot<Interface>>().service = std::move(service);
}

/// Throws when nothing was provided.
template <class Interface>
Interface& Service() {
    const auto& service = LaunchState<ServiceSlot<Interface>>().service;
    if (!service) throw std::logic_error(std::string("No service was provided for ") + typeid(Interface).name());
    return *service;
}

}  // namespace Engine
