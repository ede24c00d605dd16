// The data controller's rules for when an ad, a request for a rating or an offer may be shown.

#include <algorithm>

#include "engine/base/Log.h"
#include "game/core/DataController.h"
#include "game/core/config/GameConfigs.h"
#include "game/core/save/PlayerDataHolder.h"
#include "game/monetization/RemoteConfigData.h"
#include "game/monetization/iap/IAPConfig.h"
#include "game/monetization/tiles/IAPPack.h"

namespace Game {

bool DataController::IsPerminateSpeedUp() const {
    return Owns(IAPPack::SPEED);
}

bool DataController::IsRemoveAds() const {
    return _playerDataHolder->IsRemoveAds();
}

bool DataController::IsFreeRewardAvailable() const {
    const auto& counts = PlayerData().adData.adWatchedCounts;
    // With no counts yet a reward is available. Otherwise one entry within its pack's limit is
    // enough: for a pack with 3 ads, a count of 3 still passes and 4 does not. Entries whose pack
    // is not in the catalog are skipped.
    return counts.empty() || std::ranges::any_of(counts, [this](const auto& entry) {
               const auto* pack = _gameConfigs->IAPConfig->GetPackData(entry.first);
               return pack && pack->ads >= entry.second;
           });
}

bool DataController::IsLevelShowAd() const {
    // The first test looks at episode 1 whichever episode is being played; the second looks at the
    // current level, so early levels stay free of ads even for an advanced player.
    return GetHighestLevel(1) >= RemoteConfigData::FirstShowAdLevel() &&
           _gameData.level >= RemoteConfigData::MinShowAdLevel();
}

bool DataController::IsLevelShowRate() const {
    const LevelProgressData& progress = PlayerData().levelProgressData;
    // `CheckHighScore` must have run for this level, since it sets `isNewRecord`.
    return !HasRated() && progress.isNewRecord && !progress.isFirstRated &&
           _gameData.level >= RemoteConfigData::LevelShowRate();
}

bool DataController::CanShowRateOnStart() const {
    // The day's first launch asks, except on the day of the install, when the player has yet to get to know the game.
    const int askingLaunch = PlayerData().daysSinceFirstInstall == 0 ? 3 : 1;
    // Equality limits the request to one launch: on the day of the install the third, on later
    // days the first but not the second.
    return !HasRated() && PlayerData().todaySession == askingLaunch;
}

// The first offer that applies wins. With a delay of 3, round 4 can bring the starter pack, and
// the offer without ads starts at round 5, so those two never compete. The speed offer can apply
// from round 4 on and yields to both.
SaleCategory DataController::GetIAPCatagoryPopupOnBackMainMenu() const {
    Log::Info("GetIAPCatagoryPopupOnBackMainMenu delay{}", DelayShowPopupIAP());
    if (IsLevelShowRate()) return SaleCategory::NONE;
    if (CanShowRemoveAdPopup()) return SaleCategory::COMBO_NO_ADS;
    if (CanShowStarterPackPopup()) return SaleCategory::STARTER_PACK;
    if (CanShowSpeedForeverPopup()) return SaleCategory::SPEED_FOREVER;
    return SaleCategory::NONE;
}

bool DataController::CanShowRemoveAdPopup() const {
    return !IsRemoveAds() && PlayerData().sessionRounds >= DelayShowPopupIAP() + 2 && PlayerData().todaySession > 1;
}

bool DataController::CanShowStarterPackPopup() const {
    // Equality gives this offer a single round; once that has passed, it does not return while the
    // count grows.
    return !Owns(IAPPack::STARTER) && PlayerData().sessionRounds == DelayShowPopupIAP() + 1;
}

bool DataController::CanShowSpeedForeverPopup() const {
    return !IsPerminateSpeedUp() && _gameData.isUsedSpeedUp && DelayShowPopupIAP() < PlayerData().sessionRounds;
}

bool DataController::CanShowPopupEpicPack() {
    // A reference, so the assignment below changes the player's data itself.
    bool& wasShownToday = PlayerData().IAPSavedData.hasShowedEpicPackedForToday;
    if (Owns(IAPPack::EPIC) || CanShowRateOnStart() || wasShownToday || PlayerData().daysSinceFirstInstall <= 0)
        return false;
    // Reached only when every check has passed, so a refusal, for instance because a rating is
    // due, leaves the day's offer unused. After a true answer the caller should show the offer.
    wasShownToday = true;
    return true;
}

bool DataController::Owns(std::string_view productId) const {
    return PlayerData().IAPSavedData.IsPerchasedNonConsumable(productId);
}

bool DataController::HasRated() const {
    // Only the best rating counts; a player who gave a lower one can be asked again.
    return PlayerData().rating == Game::PlayerData::kBestRating;
}

}  // namespace Game
