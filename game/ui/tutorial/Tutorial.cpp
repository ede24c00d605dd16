/*
 * Runs two scripted tutorials as routines, each a chain of steps that point the hand at a control,
 * report to analytics and poll a flag until it is set. PointAt stores a screen and a function that
 * gives a position; FollowTarget applies them on each update, so the hand keeps up with a control
 * that moves. Begin locks the tabs and stops the scrolling, and each routine ends by setting the
 * tab locks anew and clearing the running flag.
 */
#include "game/ui/tutorial/Tutorial.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Application.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Core.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/cards/CardDetailsPopup.h"
#include "game/ui/cards/CardItem.h"
#include "game/ui/cards/CardPreview.h"
#include "game/ui/cards/CardsScreen.h"
#include "game/ui/cards/NewCardPopup.h"
#include "game/ui/menu/MainHUD.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "game/ui/menu/NavBarHUD.h"
#include "game/ui/menu/TabMainMenu.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/shop/FreeRewardPopup.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace Game {
namespace {

/// Lets a popup open or close before the hand moves on.
constexpr float kPopupSeconds = 0.4f;
constexpr float kHandSeconds = 0.42f;

// Held outside the component, so that the static isRunning can answer without a Tutorial at hand.
struct TutorialState {
    bool isRunning = false;
};

void SetRunning(bool isRunning) {
    LaunchState<TutorialState>().isRunning = isRunning;
}

void TrackWorkshopStep(int step) {
    AppTrackingEvent::PushEvent_Tutorial(AppTrackingEvent::TutorialType::_workshop, step);
}

void TrackCardStep(int step) {
    AppTrackingEvent::PushEvent_Tutorial(AppTrackingEvent::TutorialType::_card, step);
}

}  // namespace

bool Tutorial::isRunning() {
    return LaunchState<TutorialState>().isRunning;
}

NavBarHUD& Tutorial::BottomNavigation() const {
    return UI().MainMenu().BottomNavigation();
}

void Tutorial::StartUpgradeTutorial() {
    PlayerData().isUpgradeScreenUnlocked = true;
    StartRoutine(UpgradeRoutine());
}

void Tutorial::StartCardTutorial() {
    PlayerData().isCardScreenUnlocked = true;
    StartRoutine(CardRoutine());
}

void Tutorial::PlayHand(const Vec3& position) {
    SceneObject& hand = _handTransform->Object();
    // Ends the earlier move, which would otherwise go on pulling the hand to its old target.
    Tweens::Kill(hand);
    hand.SetActive(true);
    hand.SetPosition(position);
    Tweens::Move(hand, position, kHandSeconds);
}

void Tutorial::StopHand() {
    // Without a target FollowTarget returns early; if it were kept, the next update would bring
    // the hand back.
    _handTarget = nullptr;
    _handTransform->Object().SetActive(false);
}

void Tutorial::OnFirstFrame() {
    StopHand();
}

void Tutorial::OnDestroy() {
    // The flag does not belong to this object, so a tutorial cut off halfway must not leave it
    // set.
    SetRunning(false);
}

Routine Tutorial::UpgradeRoutine() {
    WorkshopScreen& workshop = UI().MainMenu().Workshop();
    Begin(MainHUD::UPGRADE);
    co_await Seconds(0.1f);

    PointAtTab(MainHUD::UPGRADE);
    // Stays up through the first step; OfferGift lowers it once the hand is aimed at the claim
    // button.
    _blocker->SetActive(true);
    TrackWorkshopStep(1);
    co_await WaitFor(isOpenWorkShop);

    co_await OfferGift(CurrencyType::Star);
    TrackWorkshopStep(2);
    co_await WaitFor(isRewardStarCollected);

    workshop.DisableUpgrade(WorkshopUpgrade::Power);
    PointAt(UI().MainMenu(), [&workshop] { return workshop.GetPowerUpgradePosition(); });
    TrackWorkshopStep(3);
    co_await WaitFor(isUpgraded);

    StopHand();
    // The function returns true for a page to lock: those numbered below BATTLE stay locked and
    // the rest open.
    BottomNavigation().LockTabs([](int page) { return page < MainHUD::BATTLE; });
    workshop.EnableUpgrade();
    SetRunning(false);
}

Routine Tutorial::CardRoutine() {
    CardsScreen& cards = UI().MainMenu().CardsScreen();
    Begin(MainHUD::CARDS);
    PointAtTab(MainHUD::CARDS);
    _blocker->SetActive(true);
    TrackCardStep(1);
    co_await WaitFor(isCardScreenOpened);

    co_await OfferGift(CurrencyType::Gem);
    TrackCardStep(2);
    co_await WaitFor(isDiamondCollected);

    PointAt(UI().MainMenu(), [&cards] { return cards.GetBuyCardBtnPosition(); });
    TrackCardStep(3);
    co_await WaitFor(isCardUnlocked);

    PointAt(UI().NewCard(), [] { return UI().NewCard().GetClaimBtnPosition(); });
    TrackCardStep(4);
    co_await WaitFor(isCardClaimed);

    // The list must hold still while the hand points at a card in it. It scrolls again once
    // EquipRoutine has ended.
    cards.EnableInventoryScroll(false);
    co_await Seconds(kPopupSeconds);
    co_await EquipRoutine();

    cards.EnableInventoryScroll(true);
    StopHand();
    BottomNavigation().LockTabs([](int) { return false; });
    UI().MainMenu().ToggleScrollView(true);
    SetRunning(false);
}

Routine Tutorial::EquipRoutine() {
    CardsScreen& cards = UI().MainMenu().CardsScreen();
    CardDetailsPopup& details = UI().CardDetails();
    PointAt(UI().MainMenu(), [&cards] { return cards.lastUnlockedCard->Object().Position(); });
    TrackCardStep(5);

    // A look at a card that the player does not own, now or earlier, is not this step.
    const auto showsOwnCard = [&] {
        // The flag is never cleared, so by itself it would let an old look at a card pass; hence
        // the check that the popup is showing now.
        return isShowCardDetails && details.IsShowing() &&
               PlayerData().cardsSaveData.IsCardUnlocked(details._cardPreview->GetCardID());
    };
    while (!showsOwnCard() && !isCardEquipped) co_await NextFrame();
    // Also reached when the card is equipped without its details being opened. Step 6 is then
    // still reported, and the last wait passes at once.
    co_await Seconds(kPopupSeconds);

    PointAt(details, [&details] { return details.GetTutorialPosition(); });
    TrackCardStep(6);
    co_await WaitFor(isCardEquipped);
}

// Takes a reference because the flag changes while the routine is suspended; a copy would never
// turn true. A flag that is already set passes without waiting a frame.
Routine Tutorial::WaitFor(const bool& flag) {
    while (!flag) co_await NextFrame();
}

Routine Tutorial::OfferGift(CurrencyType type) {
    // The popup is only asked for here. Until it is the current screen, FollowTarget would keep a
    // hand aimed at it hidden.
    EventDispatcher().Dispatch(EventName::FREE_REWARD, type);
    co_await Seconds(kPopupSeconds);
    PointAt(UI().FreeReward(), [] { return UI().FreeReward().GetClaimBtnPosition(); });
    _blocker->SetActive(false);
}

void Tutorial::Begin(int page) {
    SetRunning(true);
    UI().MainMenu().ToggleScrollView(false);
    BottomNavigation().LockTabs([page](int other) { return other != page; });
}

void Tutorial::PointAtTab(int page) {
    // The tab is looked up once and captured, so each update asks only for its position.
    PointAt(UI().MainMenu(), [tab = BottomNavigation().Tabs().at(page)] { return tab->GetPosition(); });
}

void Tutorial::PointAt(const UIScreenBase& screen, std::function<Vec3()> target) {
    // Only the address is kept, so the screen must outlive its time as the target.
    _handScreen = &screen;
    _handTarget = std::move(target);
    // Applied at once, so the hand does not wait at the old control for the next update.
    FollowTarget();
}

void Tutorial::FollowTarget() {
    if (!_handTarget) return;
    SceneObject& hand = _handTransform->Object();
    // Checked before the target is called, so a position is asked for only while its screen is on
    // top.
    if (UI().CurrentState() != _handScreen) {
        hand.SetActive(false);
        return;
    }
    const Vec3 target = _handTarget();
    // A shift of 1 or less is ignored, so a control at rest does not restart the tween on each
    // update, while one that moves by 3 is followed. A hidden hand is placed again even if its
    // control has not moved.
    if (!hand.IsActive() || glm::distance(hand.Position(), target) > 1) PlayHand(target);
}

}  // namespace Game
