/*
 * Connects the game's events to the screens. AddAllListeners binds the handlers, and a handler
 * that opens a popup passes it to ShowUIScreen, with its data set beside that call if it needs
 * some. New game and main menu go further: they first clear the stack down through their target
 * with ClearStatesTill, then open it behind the black of a transition. Other handlers leave the
 * stack alone and pass the event on to the battle screen, the main menu or the tutorial.
 */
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

void PopupControl::AddAllListeners() {
    using enum EventName;
    // The payload of an event has to fit its handler's parameter: PAUSE_POPUP needs a bool,
    // FREE_REWARD a CurrencyType.
    auto& bus = EventDispatcher();
    bus.AddListener(SHOW_FIRST_UNLOCK_UNIT_BASE_VALUE, this, &PopupControl::OnFirstUnlockUnit);
    bus.AddListener(NEW_GAME, this, &PopupControl::OnNewGame, 3);
    bus.AddListener(MAIN_MENU, this, &PopupControl::OnMainMenu);
    bus.AddListener(LOSE_LEVEL, this, &PopupControl::OnLose);
    bus.AddListener(PAUSE_POPUP, this, &PopupControl::OnPausePopup);
    bus.AddListener(BACK_TO_PRRVIOUS_STATE, this, &PopupControl::OnBackToPreviousState);
    bus.AddListener(INGAME_OFFER, this, &PopupControl::OnIngameOffer);
    bus.AddListener(SPAWN_ALLY, this, &PopupControl::OnSpawnAlly, 1);
    bus.AddListener(NEW_CARD_UNLOCK, this, &PopupControl::OnNewCardUnlock);
    bus.AddListener(LUCKY_UNIT_SPIN, this, &PopupControl::OnLuckyUnitSpin);
    bus.AddListener(QUIT_SESSION, this, &PopupControl::OnQuitSession);
    bus.AddListener(WIN_EPISODE, this, &PopupControl::OnEpisodeWin, 1);
    bus.AddListener(SHOW_CARD_DETAILS, this, &PopupControl::OnShowCardDetails);
    bus.AddListener(SHOW_WORKSHOP_UPGRADE_DETAILS, this, &PopupControl::OnShowWorkshopUpgradeDetails);
    bus.AddListener(HIDE_NONCONSUMABLE_IAP, this, &PopupControl::OnHideNonConsumableIAP);
    bus.AddListener(UNLOCK_EPISODE, this, &PopupControl::OnEpisodeUnlock);
    bus.AddListener(GACHA_CARD_UNLOCK, this, &PopupControl::OnGachaCardUnlock);
    bus.AddListener(SHOW_NO_AD_SALE_POPUP, this, &PopupControl::OnShowSaleNoAdsPopup);
    bus.AddListener(RATE_GAME, this, &PopupControl::OnRateGame);
    bus.AddListener(SETTING, this, &PopupControl::OnSetting);
    bus.AddListener(FREE_REWARD, this, &PopupControl::OnFreeReward);
    bus.AddListener(TUTORIAL_CARD, this, &PopupControl::OnTutorialCard);
    bus.AddListener(TUTORIAL_UPGRADE, this, &PopupControl::OnTutorialUpgrade);
    bus.AddListener(LEVEL_END, this, &PopupControl::OnLevelEnd, 2);
    bus.AddListener(START_LEVEL, this, &PopupControl::OnStartLevel);
    bus.AddListener(SHOW_EPIC_PACK_SALE_POPUP, this, &PopupControl::OnShowEpicPackSalePopup);
    bus.AddListener(SHOW_STARTER_PACK_SALE_POPUP, this, &PopupControl::OnShowStarterPackSalePopup);
    bus.AddListener(SHOW_SPEED_UP_SALE_POPUP, this, &PopupControl::OnShowSpeedUpSalePopup);
}

void PopupControl::RemoveAllListeners() {
    // One call drops all the bindings made above, so a new listener needs no matching line here.
    EventDispatcher().RemoveListenersOf(this);
}

// The battle.

void PopupControl::OnNewGame() {
    // The last run may have stopped between OnLevelEnd and OnStartLevel, with the controls still
    // off.
    GameplayScreen->canvasGroup->SetInteractable(true);
    ResetUpgrade();
    LuckyUnitPopup->FirstSetup();
    // From a stack of menu, battle and lose popup this leaves the menu alone. When the run is
    // started from the menu, the battle screen is not on the stack and nothing is closed.
    ClearStatesTill(GameplayScreen);
    // By now the battle screen is off the stack, so it is pushed just once, 0.2 seconds in, when
    // the view is black.
    PlayTransition([this] { ShowUIScreen(GameplayScreen); });
}

void PopupControl::ResetUpgrade() {
    GameplayScreen->ResetUpgrade();
}

void PopupControl::OnFirstUnlockUnit(const std::array<int, 2>& typeAndOrder) {
    // The event carries two ints: the unit type as its number, then the unlock order.
    SetBaseValueUIUpgrade(static_cast<EntityUnitType>(typeAndOrder[0]), typeAndOrder[1]);
}

void PopupControl::SetBaseValueUIUpgrade(EntityUnitType type, int orderUnlock) {
    GameplayScreen->SetBaseValueUIUpgrade(type, orderUnlock);
}

void PopupControl::OnSpawnAlly(const SpawnUnitStruct& spawn) {
    // The event gives only the unit type; the count is read afresh from the game data instead of
    // being added up here.
    GameplayScreen->UpdateUICountEntity(spawn.unitType, GameData().AllyCount());
}

void PopupControl::OnStartLevel() {
    // Switches the controls back on after OnLevelEnd.
    GameplayScreen->canvasGroup->SetInteractable(true);
}

void PopupControl::OnLevelEnd() {
    // Without the end check no next level comes to switch the controls on again.
    if (GameData().isAllowCheckEndLevel) GameplayScreen->canvasGroup->SetInteractable(false);
}

void PopupControl::OnPausePopup(bool isShown) {
    // Only true has a route here; false leaves the stack as it is.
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
    // OnLose calls this for LOSE_LEVEL, so the event and a direct call open the same popup.
    ShowUIScreen(LosePopup);
}

void PopupControl::OnEpisodeWin() {
    ShowUIScreen(EpisodeWinPopup);
}

void PopupControl::OnEpisodeUnlock(int episode) {
    ShowUIScreen(NewEpisodePopup);
    // Filled after it is opened, unlike the card and upgrade popups, so SetDataEpisode runs on a
    // popup that is already on the stack.
    NewEpisodePopup->SetDataEpisode(episode);
}

// The main menu.

void PopupControl::OnMainMenu() {
    // The menu is the bottom screen, so this empties the stack. It also hides the menu, so the
    // ShowUIScreen below finds it not showing and runs its Show, which raises the event left by
    // SubscribeMainMenuShowEvent.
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
    // The data goes in first, so the popup does not appear with the upgrade that it showed last
    // time.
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
    // Star gives 100 and Gem gives 20; a type that is neither also gets 20, but the popup pays
    // nothing out for it.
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
    // Both the shop page and the main menu itself are told, and each goes by the same id.
    MainMenuScreen->ShopScreen().HideNonConsumableIAP(id);
    MainMenuScreen->HideNonConsumableIAP(id);
}

void PopupControl::OnShowSaleNoAdsPopup() {
    // The four sale popups take no data here: each pack has its own popup object of one shared
    // class.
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
