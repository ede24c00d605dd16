#pragma once

#include "game/core/BehaviourBase.h"
#include "game/core/run/GameData.h"

namespace Game {

class PlayerDataHolder;

/// Holds the game scene's data: the configuration, the player's data and the current run. It keeps the run in step
/// with the bus, saves, reports levels to analytics, and answers the questions of screens and level flow.
class DataController final : public Component {
public:
    static DataController* Instance();

    const Game::GameConfigs& GameConfigs() const { return *_gameConfigs; }
    Game::PlayerData& PlayerData() const;
    /// Always the same object, which each `NEW_GAME` starts afresh.
    Game::GameData& GameData() { return _gameData; }
    const Game::GameData& GameData() const { return _gameData; }
    int DelayShowPopupIAP() const;

    void LoadData();
    void SaveData();
    /// Reports the level in progress, if there is one, and the run's crowns.
    void TrackDataLevel() const;

    /// Records the current level if it is the episode's highest so far, and notes whether it was.
    void CheckHighScore();
    bool IsLastEpisodeLevel() const;
    int GetHighestLevel(int episode) const;
    /// The upgrade's value at its saved level. Throws for an upgrade without data, unless a fallback is given.
    float GetWorkShopValue(WorkshopUpgrade upgrade) const;
    float GetWorkShopValue(WorkshopUpgrade upgrade, float fallback) const;
    /// -1 for a card that is not worn.
    float GetCardValue(CardEnum card) const;
    /// The cheat's speed if there is one, else the factor that the player bought.
    float GetGameSpeed() const;
    /// The money in the level's offer chest.
    int GetLevelReward() const;

    bool IsPerminateSpeedUp() const;
    bool IsRemoveAds() const;
    bool IsFreeRewardAvailable() const;
    bool IsLevelShowAd() const;
    bool IsLevelShowRate() const;
    bool CanShowRateOnStart() const;

    /// The offer to make on the way back to the main menu; none while a rating is to be asked for.
    SaleCategory GetIAPCatagoryPopupOnBackMainMenu() const;
    bool CanShowRemoveAdPopup() const;
    bool CanShowStarterPackPopup() const;
    bool CanShowSpeedForeverPopup() const;
    /// True once a day at most: that answer uses up the day's offer.
    bool CanShowPopupEpicPack();

    // Set by the scene.
    const Game::GameConfigs* _gameConfigs = nullptr;
    PlayerDataHolder* _playerDataHolder = nullptr;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void OnNewGame(int episode);
    void OnUnlockUnit(EntityUnitType type);
    void OnUpgradeUnitAmount(EntityUnitType type) { _gameData.upgradeData.UpgradeUnitAmount(type); }
    void OnUpgradeMaxHealth(EntityUnitType type) { _gameData.upgradeData.UpgradeMaxHealth(type); }
    void OnUpgradeAttackSpeed(EntityUnitType type) { _gameData.upgradeData.UpgradeAttackSpeed(type); }
    void OnUpgradePower(EntityUnitType type) { _gameData.upgradeData.UpgradePower(type); }
    void OnStartLevel(int level);
    void OnLevelInitialized() { _gameData.SetStartLevelHealthTotal(); }
    void OnLevelEnd(bool won) { CloseLevel(won, false); }
    // These two hold a place in their events' lists, on which the order of the other listeners depends.
    void OnWin() {}
    void OnLose() {}
    void OnMainMenu();
    void OnWinEpisode();
    void OnUnlockEpisode(int episode);

    void CloseLevel(bool won, bool quit);
    bool Owns(std::string_view productId) const;
    bool HasRated() const;

    Game::GameData _gameData;
};

}  // namespace Game
