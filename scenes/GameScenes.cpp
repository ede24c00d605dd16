#include "scenes/GameScenes.h"

#include "game/core/DataController.h"
#include "game/core/GameAssets.h"
#include "game/core/audio/AudioController.h"
#include "game/monetization/iap/IAPManager.h"
#include "scenes/LoaderScene.h"
#include "scenes/battle/Battlefield.h"
#include "scenes/devtools/DevTools.h"
#include "scenes/ui/Interface.h"

namespace Scenes {
namespace {

void BuildDataController(SceneObject& root) {
    auto& data = root.AddChild("DataController").Add<DataController>();
    data._gameConfigs = &GameAssets::Get().configs;
    data._playerDataHolder = &GameAssets::Get().playerDataHolder;
}

void BuildAudio(SceneObject& root) {
    root.AddChild("AudioController").Add<Audio::AudioController>()._audioConfig = &GameAssets::Get().audioConfig;
}

void BuildPurchases(SceneObject& root) {
    auto& manager = root.AddChild("IAPManager").Add<IAP::IAPManager>();
    manager._IAPConfig = GameAssets::Get().configs.IAPConfig.get();
    manager._playerDataHolder = &GameAssets::Get().playerDataHolder;
}

}  // namespace

std::vector<SceneDefinition> GameScenes() {
    return {{"Loader", BuildLoaderScene}, {"Game", BuildGameScene}};
}

// Components are created in this order, which also settles the order of listeners with the same priority.
void BuildGameScene(SceneObject& root) {
    BuildDataController(root);
    BuildAudio(root);
    BuildPurchases(root);
    BuildInterface(root);
    // After the interface: a new player's first battle is pushed over the main menu.
    BuildBattlefield(root);
    BuildDevTools(root);
}

}  // namespace Scenes
