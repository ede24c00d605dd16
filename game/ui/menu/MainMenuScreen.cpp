/*
 * Joins the main menu's pages, pager and HUD. The pager reports the page it settles on to
 * OnPageChanged, which sets the title and notifies the pages that become active or inactive.
 * OPEN_MAIN_MENU_SCREEN only moves the pager, so it takes the same path. Show sends a stored event
 * and credits the crowns earned. The first frame locks tabs and swiping while the cards or the
 * workshop page is still locked.
 */
#include "game/ui/menu/MainMenuScreen.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SnapPager.h"
#include "game/core/Core.h"
#include "game/monetization/iap/IAPConfig.h"
#include "game/ui/cards/CardsScreen.h"
#include "game/ui/episodes/BattleScreen.h"
#include "game/ui/menu/MainHUD.h"
#include "game/ui/menu/NavBarHUD.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace Game {
namespace {

bool AreAllPagesUnlocked(const PlayerData& player) {
    return player.isCardScreenUnlocked && player.isUpgradeScreenUnlocked;
}

}  // namespace

TopBarHUD& MainMenuScreen::TopBarHUD() const {
    return mainHUD->Top();
}

NavBarHUD& MainMenuScreen::BottomNavigation() const {
    return mainHUD->BottomNavigation();
}

void MainMenuScreen::Show(bool hasAnim) {
    UIScreenBase::Show(hasAnim);
    CheckShowNotiFreeRewardIAP();

    EventDispatcher().Dispatch(_OnShowEventName, _onShowEventParam);
    // One event is kept at a time; replacing it here stops the next Show from sending it again.
    SubscribeShowEvent(EventName::NONE, kNoPayload);

    const BigNumber earned = GameData().Crown();
    PlayerData().currencyData.AddCrown(earned, earned > 0);
}

void MainMenuScreen::SubscribeShowEvent(EventName eventName, const Payload& param) {
    _OnShowEventName = eventName;
    _onShowEventParam = param;
}

void MainMenuScreen::CheckShowNotiFreeRewardIAP() {
    SceneObject& badge = _notiRect->Object();
    // The pulse loops forever, so the old one has to end before another starts or the badge is
    // hidden.
    Tweens::Kill(badge);
    if (!AreAllPagesUnlocked(PlayerData())) return;

    badge.SetActive(Data().IsFreeRewardAvailable());
    if (!badge.IsActive()) return;
    Tweens::Scale(badge, 1, 0.5f).From(0.8f).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo);
}

void MainMenuScreen::HideNonConsumableIAP(const std::string& id) {
    const auto* pack = Configs().IAPConfig->GetPackData(id);
    if (!pack) return;
    Log::Info("Hide Sale No Ads Button {}", id);
    if (pack->isRemoveAds) _battleScreen->HideSaleNoAdsButton();
}

void MainMenuScreen::ToggleScrollView(bool isOn) {
    _scrollRect->SetEnabled(isOn);
}

void MainMenuScreen::LockMainMenuTabs() {
    if (AreAllPagesUnlocked(PlayerData())) return;
    ToggleScrollView(false);
    _notiRect->Object().SetActive(false);
    const bool hasWorkshop = PlayerData().isUpgradeScreenUnlocked;
    // Without the workshop the test is true for every page. With it, only the cards page can still
    // be locked, and the test is true for SHOP and CARDS (0 and 1) but not for BATTLE and UPGRADE.
    BottomNavigation().LockTabs([&](int page) { return !hasWorkshop || page < MainHUD::BATTLE; });
}

void MainMenuScreen::OnPageChanged(int index) {
    // A swipe gets here without any event, and the title must follow it too.
    mainHUD->ShowTitleOf(index);

    for (int i = 0; i < std::ssize(_scrollPages); ++i) {
        UIScrollPageBase& page = *_scrollPages[i];
        // Settling on the same page again calls nothing. Pages are visited by index, so going from
        // 2 to 0 activates page 0 before it deactivates page 2.
        if (page.isActive == (i == index)) continue;
        page.isActive = i == index;
        if (page.isActive) {
            page.OnPageAcitve();
        } else {
            page.OnPageDeactive();
        }
    }
}

void MainMenuScreen::OnCreate() {
    EventDispatcher().AddListener(EventName::OPEN_MAIN_MENU_SCREEN, this, &MainMenuScreen::OpenScreen);
    // The order must follow the MainHUD enum, from SHOP as 0 to UPGRADE as 3, since the pager's
    // index picks the page.
    _scrollPages = {_shopScreen, _cardsScreen, _battleScreen, _workshopScreen};
    _scrollSnap->onPageSettled.Add(this, [this](int index) { OnPageChanged(index); });
}

void MainMenuScreen::OnFirstFrame() {
    if (Data().CanShowRateOnStart()) EventDispatcher().Dispatch(EventName::RATE_GAME, kNoPayload);
    if (Data().CanShowPopupEpicPack()) EventDispatcher().Dispatch(EventName::SHOW_EPIC_PACK_SALE_POPUP, kNoPayload);
    LockMainMenuTabs();
    if (Data().IsRemoveAds()) _battleScreen->HideSaleNoAdsButton();
}

void MainMenuScreen::OpenScreen(int page) {
    _scrollSnap->GoToPage(page);
}

}  // namespace Game
