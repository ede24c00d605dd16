/*
 * Turns the events of a run into the steps that follow them, and leaves the work on the field to
 * `gameplayControl`. `NEW_GAME` clears the field and starts the first level a frame later.
 * `LEVEL_END` is answered after 1.5 seconds with a win or a loss. A win pays its bonuses and,
 * unless it was the episode's last level, starts the following one 2 seconds later. These delayed
 * steps are held under a routine id or a call name, so that a handler which leaves or decides a
 * level can drop them before they act on another.
 */
#include "game/battle/flow/GameController.h"

#include "game/battle/flow/GamePlayController.h"
#include "game/battle/flow/ReviveController.h"
#include "game/battle/pools/PoolsBulletController.h"
#include "game/battle/pools/PoolsEntityController.h"
#include "game/core/Core.h"
#include "game/core/SceneInstance.h"
#include "game/core/run/SpawnUnitStruct.h"
#include "game/monetization/AdBridge.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/screens/PopupControl.h"

namespace Game {
namespace {

using ObjectPooling::PoolsBulletController;
using ObjectPooling::PoolsEntityController;

// The call names serve both to schedule a step and to cancel it, so `CallLater` and `CancelCall`
// must use the same one.
constexpr std::string_view kResultCall = "LevelResult";
constexpr float kResultDelay = 1.5f;
constexpr std::string_view kNextLevelCall = "NextLevel";
constexpr float kNextLevelDelay = 2;

/// A workshop bonus with its card.
float LevelBonus(WorkshopUpgrade upgrade, CardEnum card) {
    // The two are multiplied: a workshop value of 20 with a card factor of 1.5 gives 30.
    return BehaviourBase::Data().GetWorkShopValue(upgrade) * BehaviourBase::GameData().cardModifierData.GetFactor(card);
}

// Labels the amount with the run's episode and level at the time of the call, such as chap_2_lv_7,
// so call it before the level is raised.
void ReportCrowns(double crowns) {
    const GameData& run = BehaviourBase::GameData();
    AppTrackingEvent::PushEvent_StarIn(crowns, fmt::format("chap_{}_lv_{}", run.episode, run.level));
}

std::optional<EventName> SalePopupEvent(SaleCategory category) {
    switch (category) {
        case SaleCategory::COMBO_NO_ADS: return EventName::SHOW_NO_AD_SALE_POPUP;
        case SaleCategory::STARTER_PACK: return EventName::SHOW_STARTER_PACK_SALE_POPUP;
        case SaleCategory::SPEED_FOREVER: return EventName::SHOW_SPEED_UP_SALE_POPUP;
        default: return std::nullopt;
    }
}

void LeaveWithMainMenu(EventName name) {
    BehaviourBase::UI().SubscribeMainMenuShowEvent(name, kNoPayload);
}

}  // namespace

GameController* GameController::Instance() {
    return SceneInstance<GameController>::Get();
}

SceneObject* GameController::CurrentLevel() const {
    return gameplayControl->CurrentLevel();
}

EntityUnitType GameController::StartUnit() {
    return Configs().startUnit;
}

int GameController::GetTargetNearest(const Vec3& position, bool ally, int ignoreID) const {
    return gameplayControl->GetTargetNearest(position, ally, ignoreID);
}

int GameController::GetAllyLowHP(int healerID, const Vec3& position) const {
    return gameplayControl->GetAllyLowHealth(healerID, position);
}

void GameController::OnCreate() {
    SceneInstance<GameController>::SetIfNone(this);
    App().targetFrameRate = 60;

    using enum EventName;
    // `OnDestroy` removes these by their owner, so a listener added here needs no line of its own
    // there.
    auto& bus = EventDispatcher();
    bus.AddListener(NEW_GAME, this, &GameController::OnNewGame);
    bus.AddListener(START_LEVEL, this, &GameController::OnStartLevel, 1);
    bus.AddListener(SPAWN_ALLY, this, &GameController::OnSpawnUnit);
    bus.AddListener(WIN_LEVEL, this, &GameController::OnLevelWin);
    bus.AddListener(LOSE_LEVEL, this, &GameController::OnLose);
    bus.AddListener(MAIN_MENU, this, &GameController::OnMainMenu);
    bus.AddListener(LEVEL_END, this, &GameController::OnLevelEnd, 1);
    bus.AddListener(REPLAY, this, &GameController::OnReplayLevel);
    bus.AddListener(START_OFFER_ROUTINE, this, &GameController::OnOfferRoutineStart);
    bus.AddListener(STOP_OFFER_ROUTINE, this, &GameController::OnStopOfferRoutine);
}

void GameController::OnFirstFrame() {
    App().allowsScreenSleep = false;
    // A player who has not unlocked the upgrade screen goes straight into a game; for others the
    // run waits until `NEW_GAME` is raised elsewhere.
    if (!PlayerData().isUpgradeScreenUnlocked) EventDispatcher().Dispatch(EventName::NEW_GAME, 1);
}

void GameController::OnDestroy() {
    EventDispatcher().RemoveListenersOf(this);
}

void GameController::OnApplicationPause(bool isPaused) {
    if (!isPaused) StartRoutine(AdBridge::ShowAdReturnGameCoroutine());
}

// The data controller hears this next and replaces the run, so the clearing here is of the old one.
void GameController::OnNewGame() {
    AbandonLevel();
    gameplayControl->ClearAllDataLevel();
    // `Init` destroys the spares that lie in a pool and does not reach objects still on the field,
    // so units and shots are cleared first.
    PoolsEntityController::Instance()->Init(Configs().entityPoolSize);
    PoolsBulletController::Instance()->Init(Configs().bulletPoolSize);
    gameplayControl->NewGame();
    _firstLevelRoutine = StartRoutine(StartFirstLevel());
}

Routine GameController::StartFirstLevel() {
    // The frame's wait lets the other listeners of `NEW_GAME` finish. Without it the level would
    // be raised on the run that is about to be replaced.
    co_await NextFrame();
    EventDispatcher().Dispatch(EventName::UNLOCK_NEWUNIT, StartUnit());
    StartFollowingLevel();
    EventDispatcher().Dispatch(EventName::START_OFFER_ROUTINE, kNoPayload);
}

void GameController::StartFollowingLevel() {
    // Raised before it is sent, because `LoadLevel` reads the level from the run: after level 3,
    // both the run and the listeners see 4.
    EventDispatcher().Dispatch(EventName::START_LEVEL, ++GameData().level);
}

void GameController::OnStartLevel() {
    InitLevel();
    Data().CheckHighScore();
    // The last ally can fall to a shot that was in flight when the level before was won.
    if (GameData().AllyCount() == 0 && !reviveControl->IsAnyReviving()) GameData().CheckEndLevel();
}

void GameController::InitLevel() {
    gameplayControl->LoadLevel();
    // Moved before the enemies are spawned, as their places are worked out from the level's
    // position.
    CurrentLevel()->SetLocalPosition(Configs().levelSpawnPos);
    gameplayControl->SpawnEnemies();
    EventDispatcher().Dispatch(EventName::LEVEL_INITIALIZED, kNoPayload);
    // `ReplayLevel` spawns its squad from this record.
    GameData().SaveUnitStartLevel();
}

void GameController::OnSpawnUnit(const SpawnUnitStruct& spawn) {
    gameplayControl->SpawnAllyByType(spawn);
}

void GameController::OnLevelEnd(bool won) {
    // While the run does not allow the check, the end of a level has no result at all.
    if (!GameData().isAllowCheckEndLevel) return;
    CallLater(kResultCall, kResultDelay,
              [won] { EventDispatcher().Dispatch(won ? EventName::WIN_LEVEL : EventName::LOSE_LEVEL, kNoPayload); });
}

void GameController::OnLevelWin() {
    // A win can arrive while a result is still pending; dropping it keeps the level from being
    // decided twice.
    DropPendingSteps();
    Game::GameData& run = GameData();
    const float crowns = LevelBonus(WorkshopUpgrade::CrownsLevelBonus, CardEnum::Crowns);
    run.SetCrown(run.Crown() + crowns);
    run.SetMoney(run.Money() + LevelBonus(WorkshopUpgrade::CashLevelBonus, CardEnum::Cash));
    // Interest comes after the cash bonus and so is earned on it too: 100 with a bonus of 20 and a
    // rate of 0.1 becomes 120, then 132.
    run.SetMoney(run.Money() + run.Money() * Data().GetWorkShopValue(WorkshopUpgrade::InterestPerLevel));

    if (Data().IsLastEpisodeLevel()) {
        EventDispatcher().Dispatch(EventName::WIN_EPISODE, kNoPayload);
    } else {
        CallLater(kNextLevelCall, kNextLevelDelay, [this] { NextLevel(); });
    }
    // The report drops the fraction, 7.8 becoming 7, while the run was credited with the whole
    // value.
    ReportCrowns(TruncateToInt(crowns));
}

void GameController::NextLevel() {
    // When this is called before the delay is over, the scheduled call must go, or it would skip a
    // level.
    DropPendingSteps();
    // Allies stay registered and the rest goes, so the line-up that follows finds just the squad.
    ClearOldLevel();
    gameplayControl->MoveAllyToReadyPos();
    StartFollowingLevel();
}

void GameController::ReplayLevel(int level) {
    GameData().SetAllyCount(0);
    AbandonLevel();
    gameplayControl->ClearAllDataLevel();
    // Set directly instead of through `StartFollowingLevel`, which would raise it by one.
    GameData().level = level;
    const Vec3 position = gameplayControl->PosSpawAlly->Position();
    // The squad must be back before `START_LEVEL`, whose handler records it anew and checks
    // whether any ally is left.
    for (const EntityUnitType type : GameData().unitsAtStartLevel) {
        EventDispatcher().Dispatch(EventName::SPAWN_ALLY, SpawnUnitStruct{type, position, kNoRotation});
    }
    EventDispatcher().Dispatch(EventName::START_LEVEL, level);
}

void GameController::OnLose() {
    CurrencyData& purse = PlayerData().currencyData;
    // Crowns won in levels are gathered in the run; here they pass to the player's own purse.
    purse.SetCrown(purse.Crown() + GameData().Crown());
    ReportCrowns(GameData().Crown().ToDouble());
    DropPendingSteps();
    // Destroys the spare views but keeps the pools' capacity. A later spawn from an empty pool
    // makes a new view from its template.
    PoolsEntityController::Instance()->Clear();
}

void GameController::OnMainMenu() {
    AbandonLevel();
    PoolsEntityController::Instance()->Clear();
    gameplayControl->StopOfferRoutine();

    // At most one popup is left for the menu: a tutorial goes before the rating request, and that
    // before a sale.
    if (CanShowTutorial()) return;
    if (Data().IsLevelShowRate()) {
        PlayerData().levelProgressData.isFirstRated = true;
        LeaveWithMainMenu(EventName::RATE_GAME);
    } else if (const auto sale = SalePopupEvent(Data().GetIAPCatagoryPopupOnBackMainMenu())) {
        LeaveWithMainMenu(*sale);
    }
}

bool GameController::CanShowTutorial() {
    const bool knowsWorkshop = PlayerData().isUpgradeScreenUnlocked;
    if (knowsWorkshop && PlayerData().isCardScreenUnlocked) return false;
    // The workshop's tutorial comes first, whatever the state of the card screen; the card's
    // follows once the workshop is unlocked.
    LeaveWithMainMenu(knowsWorkshop ? EventName::TUTORIAL_CARD : EventName::TUTORIAL_UPGRADE);
    Log::Info("delay show iap{}", Data().DelayShowPopupIAP());
    return true;
}

void GameController::OnOfferRoutineStart() {
    gameplayControl->StartOfferRoutine();
}

void GameController::OnStopOfferRoutine() {
    gameplayControl->StopOfferRoutine();
}

void GameController::ClearOldLevel() {
    gameplayControl->UnloadLevel();
    gameplayControl->ClearDataLevel();
    // The count can be off when a level is left: enemies left standing are still counted, and a skipped level's
    // enemies go on falling after their count was set to 0. Carried over, it would have the next level won early or
    // never.
    GameData().SetEnemyCount(0);
}

// Runs before a level is cleared or a result is handled, since a late result from the old fight
// would otherwise decide the new one.
void GameController::DropPendingSteps() {
    StopRoutine(_firstLevelRoutine);
    CancelCall(kResultCall);
    CancelCall(kNextLevelCall);
}

void GameController::AbandonLevel() {
    DropPendingSteps();
    ClearOldLevel();
    // `NextLevel` does not do this, so shots from a won level can still fly and hit in the one
    // after it.
    BaseBulletBehaviour::DespawnAllInFlight();
}

}  // namespace Game
