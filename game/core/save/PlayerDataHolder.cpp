/*
 * Loads the player's save at launch and writes it back on request. `LoadData` reads the text,
 * repairs the values and then counts the launch, each step relying on the one before. Damaged text
 * is set aside and reading starts again, until a copy can be read or none is left.
 */
#include "game/core/save/PlayerDataHolder.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/json/JsonReader.h"
#include "engine/scene/Application.h"
#include "game/core/save/LoginTime.h"
#include "game/core/save/SaveRepair.h"
#include "game/monetization/tiles/IAPPack.h"
#include "services/DeviceService.h"

namespace Game {
namespace {

/// Reads the stored text over a new player. Throws `JsonError`.
void ReadStoredText(const Preferences& prefs, PlayerData& player) {
    if (!prefs.HasString(PlayerDataHolder::PLAYER_DATA)) throw JsonError({}, "it is not a text");
    const std::string text = prefs.GetString(PlayerDataHolder::PLAYER_DATA);
    // An empty text is not damage; the new player simply stays.
    if (text.empty()) return;
    const JsonValue document = JsonValue::Parse(text);
    if (!document.IsObject()) throw JsonError({}, "it is not a record");
    JsonReader(document, {}).Read(player);
}

}  // namespace

bool PlayerDataHolder::IsRemoveAds() const {
    const IAPSavedData& purchases = _playerData.IAPSavedData;
    return purchases.IsPerchasedNonConsumable(IAPPack::COMBO_NO_ADS) ||
           purchases.IsPerchasedNonConsumable(IAPPack::NO_ADS);
}

void PlayerDataHolder::LoadData() {
    ReadSave();
    // Comes before the count, which adds to `session` and `todaySession` and needs them within
    // bounds.
    RepairSave(_playerData, _configs, _groups);
    CountLaunch();
    // Each locked page adds 1, so the result is 0, 1 or 2.
    _delayShowPopupIAP = !_playerData.isUpgradeScreenUnlocked + !_playerData.isCardScreenUnlocked;
}

bool PlayerDataHolder::SaveData() {
    App().Prefs().SetString(PLAYER_DATA, JsonForm<Game::PlayerData>::Write(_playerData).Text());
    return App().Prefs().Save();
}

void PlayerDataHolder::ReadSave() {
    Preferences& prefs = App().Prefs();
    bool wasDamaged = prefs.WasUnreadable();
    while (true) {
        // Every try starts from a new player, because a failed read may have filled some fields
        // already.
        _playerData = {};
        try {
            if (prefs.Has(PLAYER_DATA)) ReadStoredText(prefs, _playerData);
            break;
        } catch (const JsonError& error) {
            Log::Error("The saved game cannot be read and is set aside: {}", error.what());
            prefs.SetAside(PLAYER_DATA);
            wasDamaged = true;
        }
    }
    if (!wasDamaged) return;
    // The key is still there only if an earlier copy was read, which decides the message.
    Service<Services::DeviceService>().ShowToast(prefs.Has(PLAYER_DATA)
                                                     ? "Your saved game was damaged. The copy before it was loaded."
                                                     : "Your saved game was damaged. A new game was started.");
}

void PlayerDataHolder::CountLaunch() {
    Game::PlayerData& player = _playerData;
    const std::int64_t now = LoginTime::Now();
    if (player.session == 0) {
        player.daysSinceFirstInstall = 0;
    } else if (const std::int64_t days = LoginTime::DaysBetween(player.lastLogin, now); days != 0) {
        player.adData.adWatchedCounts.clear();
        player.todaySession = 0;
        player.IAPSavedData.hasShowedEpicPackedForToday = false;
        player.daysSinceFirstInstall += std::max<std::int64_t>(days, 0);
    }
    // Must follow the day comparison, which needs the previous launch's time.
    player.lastLogin = now;
    player.sessionRounds = 0;
    ++player.session;
    ++player.todaySession;
}

}  // namespace Game
