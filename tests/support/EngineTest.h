#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/base/TemporaryFolder.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "tests/support/LogRecorder.h"

namespace Testing {

/// A fixture with a launch of the bare engine: an empty scene, a fresh data folder and a manual clock.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest() { Relaunch(); }

    /// Quits and launches again on the same data folder, which replaces the one in the settings.
    void Relaunch(Engine::LaunchSettings settings = {});
    void RunFrames(int count);
    /// Real seconds, in frames of 1/60 s.
    void RunSeconds(float seconds);

    /// A new top-level object with one component.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return Engine::SceneObject::Create("Test").Add<T>(std::forward<Args>(args)...);
    }

    Engine::TemporaryFolder _dataFolder;
    std::unique_ptr<Engine::Application> _app;
};

}  // namespace Testing
