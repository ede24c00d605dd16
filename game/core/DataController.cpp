/*
 * Turns the bus's events into changes of the current run and of the player's saved data.
 * `OnCreate` subscribes the handlers; a new game resets the run, a level start opens a level
 * record, and a level end or a return to the menu closes and reports it. The getters combine the
 * configuration, the saved data and the run, so those that concern the run are meaningful only
 * after `NEW_GAME`.
 */
#include "game/core/DataController.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/core/SceneInstance.h"
#include "game/core/config/GameConfigs.h"
#include "game/core/events/EventDispatcher.h"
#include "game/core/run/SpawnUnitStruct.h"
#include "game/core/save/PlayerDataHolder.h"
#include "game/monetization/analytics/AppTrackingEvent.h"

namespace Game {

DataController* DataController::Instance() {
    return SceneInstance<DataController>::Get();
}

PlayerData& DataController::PlayerData() const {
    return _playerDataHolder->PlayerData();
}

int DataController::DelayShowPopupIAP() const {
    return _playerDataHolder->DelayShowPopupIAP();
}

void DataController::LoadData() {
    _playerDataHolder->LoadData();
}

void DataController::SaveData() {
    _playerDataHolder->SaveData();
}

void DataController::TrackDataLevel() const {
    // There is a record only between the start of a level and its close; outside that time nothing
    // is reported.
    if (!_gameData.levelData) return;
    const LevelData& record = *_gameData.levelData;
    AppTrackingEvent::PushEvent_StarIn(_gameData.Crown().ToDouble(),
                                       fmt::format("chap_{}_lv_{}", _gameData.episode, _gameData.level));
    AppTrackingEvent::PushEvent_LevelEnd(record.isUseBooster, record.duration, record.isViewAds, record.isWin,
                                         _gameData.episode, _gameData.level, record.isQuit);
}

void DataController::CheckHighScore() {
    LevelProgressData& progress = PlayerData().levelProgressData;
    // Only a strictly higher level counts: with 7 on record, level 8 is new and a repeat of 7 is
    // not. The flag is written either way, because `IsLevelShowRate` reads it later.
    progress.isNewRecord = GetHighestLevel(_gameData.episode) < _gameData.level;
    if (!progress.isNewRecord) return;
    progress.SetHighestLevel(_gameData.episode, _gameData.level);
    // This reports the highest level of the latest unlocked episode, which need not be the one
    // being played.
    AppTrackingEvent::PushUserProperties("highest_level", std::to_string(GetHighestLevel(progress.episodeUnlocked)));
}

bool DataController::IsLastEpisodeLevel() const {
    // Levels count from 1, so in an episode of 10 levels the last is level 10.
    return _gameData.level == _gameConfigs->GetEpisodeData(_gameData.episode).GetLevelCount();
}

int DataController::GetHighestLevel(int episode) const {
    return PlayerData().levelProgressData.GetHighestLevel(episode);
}

float DataController::GetWorkShopValue(WorkshopUpgrade upgrade) const {
    const WorkshopUpgradeData* data = _gameConfigs->GetWorkshopUpgradeData(upgrade);
    if (!data) throw std::out_of_range("There is no data for the workshop upgrade " + ToText(upgrade));
    return data->GetMultiplierValue(PlayerData().workShopDatas.GetWorkshopUpgradeLevel(upgrade));
}

float DataController::GetWorkShopValue(WorkshopUpgrade upgrade, float fallback) const {
    // Looks for the data first, so the throwing overload is called only when it will find some.
    return _gameConfigs->GetWorkshopUpgradeData(upgrade) ? GetWorkShopValue(upgrade) : fallback;
}

float DataController::GetCardValue(CardEnum card) const {
    return _gameData.cardModifierData.GetCardModifierValue(card);
}

float DataController::GetGameSpeed() const {
    // A forced speed of 0 means that none is set, so the cheat cannot stop the game this way.
    return _gameData.forceGameSpeed != 0 ? _gameData.forceGameSpeed : PlayerData().gameSettingData.GameSpeedScale();
}

int DataController::GetLevelReward() const {
    // Depends on the health total that `OnLevelInitialized` sets, so ask only after that event.
    return Game::GameConfigs::GetIngameRewardAmount(_gameData.levelHealthTotal);
}

void DataController::OnCreate() {
    SceneInstance<DataController>::SetIfNone(this);

    auto& bus = EventDispatcher::Instance();
    // The level flow, at priority 0, still clears the field of the run before.
    bus.AddListener(EventName::NEW_GAME, this, &DataController::OnNewGame, 1);
    // This must run before the weapon views' listeners at priority 1, which read the attack speed
    // again on the same event.
    bus.AddListener(EventName::UPGRADE_ATKSPD, this, &DataController::OnUpgradeAttackSpeed);
    bus.AddListener(EventName::UPGRADE_HEALTH, this, &DataController::OnUpgradeMaxHealth);
    bus.AddListener(EventName::UPGRADE_POWER, this, &DataController::OnUpgradePower);
    bus.AddListener(EventName::UPGRADE_UNIT_AMOUNT, this, &DataController::OnUpgradeUnitAmount);
    bus.AddListener(EventName::UNLOCK_NEWUNIT, this, &DataController::OnUnlockUnit);
    bus.AddListener(EventName::LOSE_LEVEL, this, &DataController::OnLose);
    bus.AddListener(EventName::WIN_LEVEL, this, &DataController::OnWin);
    bus.AddListener(EventName::MAIN_MENU, this, &DataController::OnMainMenu);
    bus.AddListener(EventName::WIN_EPISODE, this, &DataController::OnWinEpisode);
    bus.AddListener(EventName::UNLOCK_EPISODE, this, &DataController::OnUnlockEpisode);
    bus.AddListener(EventName::LEVEL_INITIALIZED, this, &DataController::OnLevelInitialized);
    bus.AddListener(EventName::START_LEVEL, this, &DataController::OnStartLevel);
    bus.AddListener(EventName::LEVEL_END, this, &DataController::OnLevelEnd);
}

void DataController::OnDestroy() {
    EventDispatcher::Instance().RemoveListenersOf(this);
    SaveData();
}

void DataController::OnApplicationPause(bool isPaused) {
    // A suspended app may be ended without `OnDestroy`, so this can be the last chance to save.
    if (isPaused) SaveData();
}

void DataController::OnNewGame(int episode) {
    // Assigns into the same object, so references to the run stay valid, but everything set
    // earlier is lost. The card modifiers, episode and money must therefore be set after this
    // line.
    _gameData = {};
    _gameData.InitCardModifierData();
    _gameData.episode = episode;
    // Without data for the upgrade the run starts with 0; a fraction is cut off, so 12.9 gives 12.
    _gameData.SetMoney(TruncateToInt(GetWorkShopValue(WorkshopUpgrade::StartCash, 0)));
    // Episodes from 0 down are for testing: the end of a level is not checked for, and a fixed
    // list of units is unlocked at once.
    if (episode <= 0) {
        _gameData.isAllowCheckEndLevel = false;
        for (const EntityUnitType type : kTestEpisodeUnits) _gameData.upgradeData.UnlockUnit(type, false);
    }
    // Counts every new game, test episodes included. The offers' rules compare this number with
    // their delay.
    ++PlayerData().sessionRounds;
}

void DataController::OnUnlockUnit(EntityUnitType type) {
    _gameData.upgradeData.UnlockUnit(type, false);
    // A full field stops only the spawn; the unlock above stands. With a maximum of 5 and 5 allies
    // present, the type is unlocked but no unit appears.
    if (_gameData.AllyCount() >= _gameConfigs->MaxAllyUnit()) return;
    const SceneObject& spawnPoint = *BehaviourBase::Gameplay().PosSpawAlly;
    EventDispatcher::Instance().Dispatch(EventName::SPAWN_ALLY,
                                         SpawnUnitStruct{type, spawnPoint.Position(), spawnPoint.Rotation()});
}

void DataController::OnStartLevel(int level) {
    // Comes before the report, which reads the level from the run.
    _gameData.BeginLevel(level, Time::Now());
    AppTrackingEvent::PushEvent_LevelStart(_gameData.episode, _gameData.level);
}

void DataController::OnMainMenu() {
    SaveData();
    _gameData.ClearAllEntities();
    // Leaving in mid-level counts as a loss and a quit. If the level has already ended, its record
    // is gone and this does nothing.
    CloseLevel(false, true);
}

void DataController::OnWinEpisode() {
    CurrencyData& purse = PlayerData().currencyData;
    // The run keeps its own count, so the event must come only once in a run, or the same crowns
    // are added again.
    purse.SetCrown(purse.Crown() + _gameData.Crown());
}

void DataController::OnUnlockEpisode(int episode) {
    LevelProgressData& progress = PlayerData().levelProgressData;
    // Sets the number without comparing it, so an earlier episode would lower what counts as
    // unlocked.
    progress.episodeUnlocked = episode;
    progress.acitveEpisode = episode;
    AppTrackingEvent::PushEvent_ChapterUnlock(episode);
    AppTrackingEvent::PushUserProperties("unlock_chapter", std::to_string(episode));
}

// The record is ended first, so that the report carries the outcome, and dropped last. Dropping it
// keeps a later `MAIN_MENU` from reporting the same level twice.
void DataController::CloseLevel(bool won, bool quit) {
    if (!_gameData.levelData) return;
    _gameData.levelData->EndLevel(won, Time::Now(), quit);
    TrackDataLevel();
    _gameData.levelData.reset();
}

}  // namespace Game
