// The save's text: each record's fields in order, then its properties once more under their own names.

#include "engine/base/json/Json.h"
#include "game/core/save/PlayerData.h"

namespace Game {

// Boost.Describe exposes the members under exactly these names and in this order, odd spellings
// such as `acitveCards` and `perchasedNonConsumable` included. Renaming or moving a member here
// therefore changes what code that walks these lists sees, and a member left out of its list is
// not seen at all.
BOOST_DESCRIBE_STRUCT(WorkShopDatas, (), (attackPanelData, defensePanelData, utilsPanelData, workshopUpgradeLevels))
BOOST_DESCRIBE_STRUCT(CardInventorySaveData, (), (level, amountLevel, cardID))
BOOST_DESCRIBE_STRUCT(CardsSaveData, (), (openedSlot, cardUnlocked, acitveCards))
BOOST_DESCRIBE_STRUCT(LevelProgressData, (),
                      (episodeUnlocked, acitveEpisode, levelRecordDict, isFirstRated, isNewRecord, isFirstTimePassed))
BOOST_DESCRIBE_STRUCT(IAPSavedData, (),
                      (purchasedCount, totalPurchasedValue, hasShowedEpicPackedForToday, perchasedNonConsumable))
BOOST_DESCRIBE_STRUCT(AdData, (), (adWatchedCounts))
BOOST_DESCRIBE_STRUCT(AudioSetting, (), (isSFXOn, isBGMOn))
BOOST_DESCRIBE_STRUCT(PlayerData, (),
                      (session, todaySession, sessionRounds, lastLogin, daysSinceFirstInstall, isUpgradeScreenUnlocked,
                       isCardScreenUnlocked, isIngameTutorialShowed, currencyData, workShopDatas, gameSettingData,
                       cardsSaveData, levelProgressData, IAPSavedData, adData, audioSetting, rating))

}  // namespace Game

namespace Engine {

// Written by hand because the text also carries the value of a getter. C++ wants a specialisation
// declared before its first use, so this one has to stay above the `PlayerData` functions at the
// end.
template <>
struct JsonForm<Game::WorkShopPanelData> {
    static JsonValue Write(const Game::WorkShopPanelData& panel) {
        // The second entry is a copy for readers of the text: a panel with 2 groups unlocked is
        // written with 2 under both names.
        return JsonValue::Object({{"_groupUnlocked", panel._groupUnlocked}, {"GroupUnlocked", panel.GroupUnlocked()}});
    }
    static void Read(const JsonReader& json, Game::WorkShopPanelData& panel) {
        // Takes the field alone, so changing only `GroupUnlocked` in the text has no effect on the
        // loaded panel.
        json.ReadFields({{"_groupUnlocked", panel._groupUnlocked}});
    }
};

template <>
struct JsonForm<Game::GameSettingData> {
    static JsonValue Write(const Game::GameSettingData& settings) {
        return JsonValue::Object({{"_gameSpeedScale", settings._gameSpeedScale},
                                  {"speedUpDuration", settings.speedUpDuration},
                                  {"GameSpeedScale", settings.GameSpeedScale()}});
    }
    // As with the panels, the getter's copy, `GameSpeedScale`, is written but not read back.
    static void Read(const JsonReader& json, Game::GameSettingData& settings) {
        json.ReadFields({{"_gameSpeedScale", settings._gameSpeedScale}, {"speedUpDuration", settings.speedUpDuration}});
    }
};

JsonValue JsonForm<Game::CurrencyData>::Write(const Game::CurrencyData& purse) {
    return JsonValue::Object({{"_diamond", ToJson(purse._diamond)},
                              {"lastDiamond", ToJson(purse.lastDiamond)},
                              {"_crown", ToJson(purse._crown)},
                              {"lastCrown", ToJson(purse.lastCrown)},
                              {"_crownMultiplier", purse._crownMultiplier},
                              {"Diamond", ToJson(purse.Diamond())},
                              {"Crown", ToJson(purse.Crown())},
                              {"CrownMultiplier", purse.CrownMultiplier()}});
}

// Unlike the two forms above, this one also reads the properties. `Diamond` and `Crown` go through
// the purse's setters, while the underscored names fill the fields directly; both multiplier names
// end in the same field, so the one handled last stays.
void JsonForm<Game::CurrencyData>::Read(const JsonReader& json, Game::CurrencyData& purse) {
    const auto readDiamond = [&](const JsonReader& value) { purse.SetDiamond(value.As<BigInteger>()); };
    const auto readCrown = [&](const JsonReader& value) {
        // `Read` fills a number that already exists, so it starts from a copy of the current
        // crown, and only the result passes through `SetCrown`.
        BigNumber crown = purse.Crown();
        value.Read(crown);
        purse.SetCrown(crown);
    };
    json.ReadFields({{"_diamond", purse._diamond},
                     {"lastDiamond", purse.lastDiamond},
                     {"_crown", purse._crown},
                     {"lastCrown", purse.lastCrown},
                     {"_crownMultiplier", purse._crownMultiplier},
                     {"Diamond", readDiamond},
                     {"Crown", readCrown},
                     {"CrownMultiplier", purse._crownMultiplier}});
}

// `RecordForm` works from the description of `PlayerData`, which is why this is defined here,
// below the lists.
JsonValue JsonForm<Game::PlayerData>::Write(const Game::PlayerData& player) {
    return RecordForm<Game::PlayerData>::Write(player);
}

void JsonForm<Game::PlayerData>::Read(const JsonReader& json, Game::PlayerData& player) {
    RecordForm<Game::PlayerData>::Read(json, player);
}

}  // namespace Engine
