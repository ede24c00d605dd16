/*
 * Launches the engine and steps it frame by frame.
 */
#include "tests/support/EngineTest.h"

namespace Testing {

void EngineTest::Relaunch(Engine::LaunchSettings settings) {
    // Assignment alone would destroy the old launch only after constructing the new one.
    _app.reset();
    settings.dataFolder = _dataFolder.Path();
    _app = std::make_unique<Engine::Application>(std::move(settings));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _app->Frame(kFrame);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

}  // namespace Testing
