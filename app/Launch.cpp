#include "app/Launch.h"

#include "scenes/GameScenes.h"
#include "sdk/core/sample/SampleScene.h"
#include "services/local/LocalServices.h"

namespace Launcher {
namespace {

std::vector<Engine::SceneDefinition> ScenesOf(Program program) {
    if (program == Program::Game) return Scenes::GameScenes();
    return {{"SampleScene", Zorbe::Sample::BuildSampleScene}};
}

}  // namespace

std::unique_ptr<Engine::Application> Launch(Program program, Engine::LaunchSettings settings) {
    settings.scenes = ScenesOf(program);
    auto app = std::make_unique<Engine::Application>(std::move(settings));
    Services::Local::ProvideAll();
    app->Start();
    return app;
}

}  // namespace Launcher
