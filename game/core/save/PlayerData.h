#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/save/CardsSaveData.h"
#include "game/core/save/CurrencyData.h"
#include "game/core/save/WorkShopDatas.h"

// The save is these records' fields by name and in order, so a field can be added but never renamed.
namespace Game {

struct GameSettingData {
    /// The permanent speed factor that the shop sells.
    float GameSpeedScale() const { return _gameSpeedScale; }
    void SetGameSpeedScale(float value) { _gameSpeedScale = value; }

    float _gameSpeedScale = 1;
    /// The seconds that are left of the rewarded speed boost.
    int speedUpDuration = 0;
};

struct LevelProgressData {
    /// 0 for an episode that was never played.
    int GetHighestLevel(int episode) const;
    /// Never lowers a record.
    void SetHighestLevel(int episode, int level);

    /// The highest that is unlocked, and the one that is chosen to be played.
    int episodeUnlocked = 1;
    int acitveEpisode = 1;
    OrderedMap<int, int> levelRecordDict;
    /// A record has led to a request for a rating.
    bool isFirstRated = false;
    /// The level that was started last is a record.
    bool isNewRecord = false;
    bool isFirstTimePassed = false;
};

struct IAPSavedData {
    bool IsPerchasedNonConsumable(std::string_view id) const;
    void AddPerchasedNonConsumable(std::string_view id);
    void RemovePerchasedNonConsumable(std::string_view id);

    int purchasedCount = 0;
    double totalPurchasedValue = 0;
    bool hasShowedEpicPackedForToday = false;
    /// The ids of the permanent packs that the player owns.
    std::vector<std::string> perchasedNonConsumable;
};

/// Today's rewarded ads for each free pack. A pack's free claim opens its counter at 0.
struct AdData {
    /// Opens the counter, unless it is open.
    void AddAdWatchedCount(std::string_view id) { adWatchedCounts.try_emplace(std::string(id), 0); }
    /// Counts one, or opens the counter.
    void AddClick(std::string_view id);
    void ReduceAdClick(std::string_view id);
    int GetAdWatchedCount(std::string_view id) const;

    OrderedMap<std::string, int> adWatchedCounts;
};

struct AudioSetting {
    bool isSFXOn = true;
    bool isBGMOn = true;
};

/// Everything about the player that outlives a launch.
struct PlayerData {
    static constexpr int kBestRating = 5;

    /// A new player, last seen now.
    PlayerData();

    /// Launches in all and today, and the runs begun in this launch.
    int session = 0;
    int todaySession = 0;
    int sessionRounds = 0;
    /// Local time, in ticks of 100 ns since 1 January of the year 1.
    std::int64_t lastLogin;
    std::int64_t daysSinceFirstInstall = 0;
    bool isUpgradeScreenUnlocked = false;
    bool isCardScreenUnlocked = false;
    bool isIngameTutorialShowed = false;
    CurrencyData currencyData;
    WorkShopDatas workShopDatas;
    GameSettingData gameSettingData;
    CardsSaveData cardsSaveData;
    LevelProgressData levelProgressData;
    Game::IAPSavedData IAPSavedData;
    AdData adData;
    AudioSetting audioSetting;
    /// The stars given in the rating popup.
    int rating = 0;
};

}  // namespace Game

/// The stored form. Reading an amount of the purse announces it, like setting it.
template <>
struct Engine::JsonForm<Game::PlayerData> {
    static JsonValue Write(const Game::PlayerData& player);
    static void Read(const JsonReader& json, Game::PlayerData& player);
};
