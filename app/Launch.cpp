/*
 * Builds and starts an application in a fixed order. The shipped files are checked before anything
 * is built, so a missing one stops the launch early. The scenes go into the settings before these
 * are moved into the application, and the services are provided before Start.
 */
#include "app/Launch.h"

#include "app/ShippedFiles.h"
#include "engine/base/Assets.h"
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
    ShippedFiles::CheckFont();
    // The sample gets by with the font check alone.
    if (program == Program::Game) {
        ShippedFiles::CheckAssets(settings.assetRoot.empty() ? Engine::Assets::DefaultRoot() : settings.assetRoot);
    }
    settings.scenes = ScenesOf(program);
    auto app = std::make_unique<Engine::Application>(std::move(settings));
    Services::Local::ProvideAll();
    app->Start();
    return app;
}

}  // namespace Launcher
