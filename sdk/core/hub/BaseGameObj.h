#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "sdk/core/concurrent/Event.h"
#include "sdk/core/hub/Discovered.h"
#include "sdk/core/hub/ServiceInterfaces.h"

namespace Zorbe {

/// A component class as a value.
struct ComponentType {
    template <class T>
    static ComponentType Of() {
        return {[](const SceneObject& object) -> Component* { return object.Get<T>(); },
                [](SceneObject& object) -> Component& { return object.Add<T>(); }};
    }

    Component* (*find)(const SceneObject&);
    Component& (*add)(SceneObject&);
};

struct HubEvents {
    /// Raised once when the game is paused, loses the focus or quits.
    Event<> OnGameStop;
    /// Raised once when it goes on after a stop.
    Event<> OnGameContinue;
    /// Raised every frame.
    Event<> OnUpdate;
};

/// The library's lifecycle hub, on the lasting object "Zorbe". It turns the engine's frames, pauses, focus changes and
/// quit into events and service calls, and drops whatever those throw.
class BaseGameObj : public Component {
public:
    /// Found or made on first use. Main thread only.
    static BaseGameObj& Instance();
    /// False while there has been no hub, and again after quitting.
    static bool ApplicationRunning();

    /// Subscribing does not make a hub.
    static HubEvents& Events();

    /// The hub object's component of that class, added when it has none.
    Component& AddIfNotExist(const ComponentType& type);
    template <class T>
    T& AddIfNotExist() {
        return static_cast<T&>(AddIfNotExist(ComponentType::Of<T>()));
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override { isPaused ? Stop() : Continue(); }
    void OnApplicationFocus(bool hasFocus) override { hasFocus ? Continue() : Stop(); }
    void OnApplicationQuit() override;

    void Stop();
    void Continue();

    bool _gameStop = false;
    std::vector<Discovered<IPioneerService>> _pioneerServices;
    std::vector<Discovered<ITerminalService>> _terminalServices;
};

}  // namespace Zorbe
