#include "engine/ui/CanvasGroup.h"
#include "game/core/Core.h"
#include "game/core/run/SpawnUnitStruct.h"
#include "game/ui/battle/GamePlayScreen.h"
#include "game/ui/battle/InGameOfferPopup.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/battle/PausePopup.h"
#include "game/ui/battle/QuitSessionPopup.h"
#include "game/ui/cards/CardDetailsPopup.h"
#include "game/ui/cards/CardsScreen.h"
#include "game/ui/cards/GachaCardPopup.h"
#include "game/ui/cards/NewCardPopup.h"
#include "game/ui/episodes/EpisodeWinPopup.h"
#include "game/ui/episodes/NewEpisodePopup.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/shop/FreeRewardPopup.h"
#include "game/ui/shop/PopupSaleIAP.h"
#include "game/ui/shop/RatePopup.h"
#include "game/ui/shop/SettingPopup.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/wheel/LuckyUnitPopup.h"
#include "game/ui/workshop/WorkShopUpgradeDetailsPopup.h"

namespace Game {
namespace {

// The tutorials' gifts.
constexpr int kFreeCrowns = 100;
constexpr int kFreeDiamonds = 20;

}  // namespace

void PopupControl::ForEachRoute(const auto& action) {
    using enum EventName;
    action(SHOW_FIRST_UNLOCK_UNIT_BASE_VALUE, &PopupControl::OnFirstUnlockUnit, 0);
    action(NEW_GAME, &PopupControl::OnNewGame, 3);
    action(MAIN_MENU, &PopupControl::OnMainMenu, 0);
    action(LOSE_LEVEL, &PopupControl::OnLose, 0);
    action(PAUSE_POPUP, &PopupControl::OnPausePopup, 0);
    action(BACK_TO_PRRVIOUS_STATE, &PopupControl::OnBackToPreviousState, 0);
    action(INGAME_OFFER, &PopupControl::OnIngameOffer, 0);
    action(SPAWN_ALLY, &PopupControl::OnSpawnAlly, 1);
    action(NEW_CARD_UNLOCK, &PopupControl::OnNewCardUnlock, 0);
    action(LUCKY_UNIT_SPIN, &PopupControl::OnLuckyUnitSpin, 0);
    action(QUIT_SESSION, &PopupControl::OnQuitSession, 0);
    action(WIN_EPISODE, &PopupControl::OnEpisodeWin, 1);
    action(SHOW_CARD_DETAILS, &PopupControl::OnShowCardDetails, 0);
    action(SHOW_WORKSHOP_UPGRADE_DETAILS, &PopupControl::OnShowWorkshopUpgradeDetails, 0);
    action(HIDE_NONCONSUMABLE_IAP, &PopupControl::OnHideNonConsumableIAP, 0);
    action(UNLOCK_EPISODE, &PopupControl::OnEpisodeUnlock, 0);
    action(GACHA_CARD_UNLOCK, &PopupControl::OnGachaCardUnlock, 0);
    action(SHOW_NO_AD_SALE_POPUP, &PopupControl::OnShowSaleNoAdsPopup, 0);
    action(RATE_GAME, &PopupControl::OnRateGame, 0);
    action(SETTING, &PopupControl::OnSetting, 0);
    action(FREE_REWARD, &PopupControl::OnFreeReward, 0);
    action(TUTORIAL_CARD, &PopupControl::OnTutorialCard, 0);
    action(TUTORIAL_UPGRADE, &PopupControl::OnTutorialUpgrade, 0);
    action(LEVEL_END, &PopupControl::OnLevelEnd, 2);
    action(START_LEVEL, &PopupControl::OnStartLevel, 0);
    action(SHOW_EPIC_PACK_SALE_POPUP, &PopupControl::OnShowEpicPackSalePopup, 0);
    action(SHOW_STARTER_PACK_SALE_POPUP, &PopupControl::OnShowStarterPackSalePopup, 0);
    action(SHOW_SPEED_UP_SALE_POPUP, &PopupControl::OnShowSpeedUpSalePopup, 0);
}

void PopupControl::AddAllListeners() {
    ForEachRoute([this](EventName event, auto handler, int priority) {
        EventDispatcher().AddListener(event, this, handler, priority);
    });
}

void PopupControl::RemoveAllListeners() {
    ForEachRoute(
        [this](EventName event, auto handler, int) { EventDispatcher().RemoveListener(event, this, handler); });
}

// The battle.

void PopupControl::OnNewGame() {
    GameplayScreen->canvasGroup->SetInteractable(true);
    ResetUpgrade();
    LuckyUnitPopup->FirstSetup();
    ClearStatesTill(GameplayScreen);
    PlayTransition([this] { ShowUIScreen(GameplayScreen); });
}

void PopupControl::ResetUpgrade() {
    GameplayScreen->ResetUpgrade();
}

void PopupControl::OnFirstUnlockUnit(const std::array<int, 2>& typeAndOrder) {
    SetBaseValueUIUpgrade(static_cast<EntityUnitType>(typeAndOrder[0]), typeAndOrder[1]);
}

void PopupControl::SetBaseValueUIUpgrade(EntityUnitType type, int orderUnlock) {
    GameplayScreen->SetBaseValueUIUpgrade(type, orderUnlock);
}

void PopupControl::OnSpawnAlly(const SpawnUnitStruct& spawn) {
    GameplayScreen->UpdateUICountEntity(spawn.unitType, GameData().AllyCount());
}

void PopupControl::OnStartLevel() {
    GameplayScreen->canvasGroup->SetInteractable(true);
}

void PopupControl::OnLevelEnd() {
    // Without the end check no next level comes to switch the controls on again.
    if (GameData().isAllowCheckEndLevel) GameplayScreen->canvasGroup->SetInteractable(false);
}

void PopupControl::OnPausePopup(bool isShown) {
    if (isShown) ShowUIScreen(PausePopup);
}

void PopupControl::OnIngameOffer() {
    ShowUIScreen(InGameOfferPopup);
}

void PopupControl::OnLuckyUnitSpin() {
    ShowUIScreen(LuckyUnitPopup);
}

void PopupControl::OnQuitSession() {
    ShowUIScreen(QuitSessionPopup);
}

void PopupControl::ShowLose() {
    ShowUIScreen(LosePopup);
}

void PopupControl::OnEpisodeWin() {
    ShowUIScreen(EpisodeWinPopup);
}

void PopupControl::OnEpisodeUnlock(int episode) {
    ShowUIScreen(NewEpisodePopup);
    NewEpisodePopup->SetDataEpisode(episode);
}

// The main menu.

void PopupControl::OnMainMenu() {
    ClearStatesTill(MainMenuScreen);
    PlayTransition([this] { ShowUIScreen(MainMenuScreen); });
}

void PopupControl::SubscribeMainMenuShowEvent(EventName eventName, const Payload& param) {
    MainMenuScreen->SubscribeShowEvent(eventName, param);
}

void PopupControl::OnSetting() {
    ShowUIScreen(SettingPopup);
}

void PopupControl::OnRateGame() {
    ShowUIScreen(RatePopup);
}

void PopupControl::OnShowWorkshopUpgradeDetails(WorkshopUpgrade upgrade) {
    WorkShopUpgradeDetailsPopup->SetData(upgrade);
    ShowUIScreen(WorkShopUpgradeDetailsPopup);
}

void PopupControl::OnTutorialUpgrade() {
    tutorial->StartUpgradeTutorial();
}

void PopupControl::OnTutorialCard() {
    tutorial->StartCardTutorial();
}

void PopupControl::OnFreeReward(CurrencyType type) {
    FreeRewardPopup->SetData(type, type == CurrencyType::Star ? kFreeCrowns : kFreeDiamonds);
    ShowUIScreen(FreeRewardPopup);
}

// The cards.

void PopupControl::ForceUnlockCard(int cardId) {
    MainMenuScreen->CardsScreen().ForceBuyNewCard(cardId);
}

void PopupControl::OnNewCardUnlock(const CardData& card) {
    NewCardPopup->SetCardData(card);
    ShowUIScreen(NewCardPopup);
}

void PopupControl::OnGachaCardUnlock(const std::vector<CardEnum>& cards) {
    GachaCardPopup->SetData(cards);
    ShowUIScreen(GachaCardPopup);
}

void PopupControl::OnShowCardDetails(CardEnum card) {
    CardDetailsPopup->SetData(card);
    ShowUIScreen(CardDetailsPopup);
}

// The shop.

void PopupControl::CheckShowNotiFreeRewardIAP() {
    MainMenuScreen->CheckShowNotiFreeRewardIAP();
}

void PopupControl::OnHideNonConsumableIAP(const std::string& id) {
    MainMenuScreen->ShopScreen().HideNonConsumableIAP(id);
    MainMenuScreen->HideNonConsumableIAP(id);
}

void PopupControl::OnShowSaleNoAdsPopup() {
    ShowUIScreen(PopupSaleNoAds);
}

void PopupControl::OnShowEpicPackSalePopup() {
    ShowUIScreen(PopupSaleEpicPack);
}

void PopupControl::OnShowStarterPackSalePopup() {
    ShowUIScreen(PopupScaleStarterPack);
}

void PopupControl::OnShowSpeedUpSalePopup() {
    ShowUIScreen(PopupSaleSpeedPack);
}

}  // namespace Game
