#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

class PlayerDataHolder;
class ProgressBarSlice;

/// Runs the start of a launch: loads the player's data, starts the SDKs and brings in the game scene, all behind a
/// loading screen that stays on top until it fades.
class LoadingController final : public Component {
public:
    static constexpr int kGameSceneIndex = 1;

    static bool IsSceneLoaded();

    // Set by the scene.
    /// The most seconds to wait for the SDKs.
    float _loadingTimeOut = 6;
    /// How long the bar fills however fast the loading is, in seconds.
    float _loadingTime = 3.5f;
    ProgressBarSlice* _loadingBar = nullptr;
    CanvasGroup* _loadingCanvasGroup = nullptr;
    PlayerDataHolder* _playerDataHolder = nullptr;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine LoadGameScene();
    Routine ShowLoading();
    Routine FillFirstStage();
    Routine FillSecondStage();
    Routine WaitForSdks();

    bool _isSDKInitialized = false;
};

}  // namespace Game
