#include "devtools/cheats/Cheats.h"

#include "engine/base/Log.h"
#include "game/battle/flow/GameController.h"
#include "game/core/Core.h"
#include "game/monetization/AdBridge.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/tutorial/Tutorial.h"

namespace DevTools::Cheats {
namespace {

/// Enemies grow by a tenth with each level. Far enough beyond this, their health and rewards are infinite.
constexpr int kHighestLevel = 500;
/// Leaves room to count on.
constexpr int kHighestEpisode = 1'000'000'000;
/// With more shots or bounces, arrows pile up faster than they land.
constexpr int kMostArrows = 100;
/// Any slower, and the fades that hold the controls look like a hang.
constexpr float kSlowestSpeed = 0.1f;

Game::GameData& Run() {
    return BehaviourBase::GameData();
}

Game::PlayerData& Player() {
    return BehaviourBase::PlayerData();
}

void Raise(EventName name, const Payload& payload) {
    EventDispatcher::Instance().Dispatch(name, payload);
}

bool Require(bool condition, std::string_view otherwise) {
    if (!condition) Log::Warning("Cheat ignored: {}", otherwise);
    return condition;
}

bool RequireInRange(int value, int lowest, int highest) {
    return Require(lowest <= value && value <= highest, fmt::format("the range is {} to {}", lowest, highest));
}

template <class Amount>
bool RequireNoDebt(const Amount& balance) {
    return Require(balance >= Amount(), "there is not that much to take");
}

bool RequireBattle() {
    const PopupControl& screens = BehaviourBase::UI();
    return Require(screens.IsGamePlayState(screens.CurrentState()) && GameController::Instance()->CurrentLevel(),
                   "no battle is showing");
}

/// A tutorial locks the menu until its own steps are taken, and cannot pick up after another screen has cut in.
bool RequireNoTutorial() {
    return Require(!Tutorial::isRunning(), "a tutorial is running");
}

/// A new popup would hide the battle's own in the middle of a spin or a payout.
bool RequireNoBattlePopup() {
    const PopupControl& screens = BehaviourBase::UI();
    const auto isBattle = [&](const UIScreenBase* screen) { return screens.IsGamePlayState(screen); };
    return Require(isBattle(screens.CurrentState()) || std::ranges::none_of(screens.States(), isBattle),
                   "a popup lies over the battle");
}

void ForceArrowCount(int& forced, std::int64_t typed) {
    const auto count = static_cast<int>(typed);
    if (RequireInRange(std::max(count, 0), 0, kMostArrows)) forced = count;
}

}  // namespace

void RemoveAds() {
    AdBridge::SetRemoveAd(true);
}

void AddCrown(std::int64_t amount) {
    CurrencyData& purse = Player().currencyData;
    const BigNumber balance = purse.Crown() + static_cast<double>(amount);
    if (RequireNoDebt(balance)) purse.SetCrown(balance);
}

void AddDiamond(std::int64_t amount) {
    CurrencyData& purse = Player().currencyData;
    const BigInteger balance = purse.Diamond() + amount;
    if (RequireNoDebt(balance)) purse.SetDiamond(balance);
}

void AddCash(std::int64_t amount) {
    const BigNumber balance = Run().Money() + static_cast<double>(amount);
    if (RequireNoDebt(balance)) Run().SetMoney(balance);
}

void SetStartCashLevel(int level) {
    if (!Require(level >= 0, "a workshop level is never negative")) return;
    Player().workShopDatas.workshopUpgradeLevels[WorkshopUpgrade::StartCash] = level;
}

void ForceRicochetCount(std::int64_t count) {
    ForceArrowCount(Run().forceRicochetCount, count);
}

void ForceAdditionalShot(std::int64_t count) {
    ForceArrowCount(Run().forceAdditionalShot, count);
}

void ForceGameSpeed(float speed) {
    if (!Require(speed == 0 || speed >= kSlowestSpeed, fmt::format("a speed is 0, or {} and up", kSlowestSpeed)))
        return;
    Run().forceGameSpeed = speed;
}

void UnlockUnit(EntityUnitType type) {
    if (!RequireBattle() || !Require(BehaviourBase::Configs().GetUnitData(type), "the unit has no data")) return;
    Raise(EventName::UNLOCK_NEWUNIT, type);
}

void ReplayLevel() {
    if (RequireBattle()) Raise(EventName::REPLAY, Run().level);
}

void ChangeLevel(int level) {
    if (RequireBattle() && RequireInRange(level, 1, kHighestLevel)) Raise(EventName::REPLAY, level);
}

void SkipLevel() {
    if (!RequireBattle() || !Require(!Run().HasLevelEnded(), "the level is over")) return;
    // Both sides fight on until the next level starts, and a death in that time must not bring a second result.
    Run().MarkLevelEnded();
    Run().SetEnemyCount(0);
    Raise(EventName::WIN_LEVEL, kNoPayload);
}

void PlayTestEpisode() {
    if (!RequireNoTutorial()) return;
    Player().levelProgressData.acitveEpisode = 0;
    Raise(EventName::NEW_GAME, 0);
}

void UnlockEpisode(int episode) {
    if (RequireInRange(episode, 1, kHighestEpisode)) Player().levelProgressData.episodeUnlocked = episode;
}

void UnlockCard(CardEnum card) {
    if (!RequireNoTutorial() || !RequireNoBattlePopup()) return;
    const bool hasData = card == CardEnum::None || BehaviourBase::Configs().cardConfigs.FindCardData(card);
    if (Require(hasData, "the card has no data")) BehaviourBase::UI().ForceUnlockCard(static_cast<int>(card));
}

}  // namespace DevTools::Cheats
