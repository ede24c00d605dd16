/*
 * Keeps the open screens as a stack and switches their objects to match it. ShowUIScreen hides
 * what must go and puts the new screen on top; what it hides stays on the stack, so going back can
 * show it again. OnBackToPreviousState and ClearStatesTill do take screens off, through
 * PopAndHide. PlayTransition lets a caller swap screens while a black image covers the view.
 */
#include "game/ui/screens/PopupControl.h"

#include "engine/animation/TweenSequence.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SceneInstance.h"
#include "game/core/events/EventDispatcher.h"
#include "game/ui/battle/GamePlayScreen.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "game/ui/menu/TopBarHUD.h"
#include "game/ui/widgets/CurrencyCollectEffect.h"

namespace Game {

PopupControl* PopupControl::Instance() {
    return SceneInstance<PopupControl>::Get();
}

bool PopupControl::IsGamePlayState(const UIScreenBase* screen) const {
    return screen == GameplayScreen;
}

void PopupControl::ShowUIScreen(UIScreenBase* screen) {
    // Raised before the stack changes, while CurrentState still gives the screen being left.
    EventDispatcher().Dispatch(EventName::GAME_STATE_CHANGE, screen);
    if (screen->IsHideOtherScreen()) {
        // The loop runs over a copy, top first, so it holds even if a Hide leads to a change of
        // the stack.
        for (UIScreenBase* open : std::vector(_states.rbegin(), _states.rend())) {
            if (open != screen) open->Hide(false);
        }
    } else if (UIScreenBase* top = CurrentState(); top && !top->IsHideOtherScreen()) {
        // With the menu and popup A open, showing popup B hides A but makes the stack menu, A, B;
        // going back then shows A again.
        top->Hide(false);
    }
    if (CurrentState() != screen) _states.push_back(screen);
    // A full screen stays visible under a popup, so closing the popup does not run its Show again.
    if (!screen->IsShowing()) screen->Show(true);
}

void PopupControl::OnBackToPreviousState() {
    if (_states.size() < 2) return;
    PopAndHide();
    ShowUIScreen(_states.back());
}

void PopupControl::ClearStatesTill(const UIScreenBase* screen) {
    // Without this check the loop would pop every screen and then reach for one on an empty stack.
    if (std::ranges::find(_states, screen) == _states.end()) return;
    while (CurrentState() != screen) PopAndHide();
    PopAndHide();
}

void PopupControl::PlayTransition(std::function<void()> onBlack) {
    // The sequence starts later in the frame, and a second tap could get in before it.
    SetInteracable(false);
    const TweenSequence transition(*this);
    // Black by 0.1 seconds, `onBlack` at 0.2, clear again from 0.3 to 0.5: the swap has a margin
    // of black on both sides.
    transition.Insert(0, Tweens::Fade(*_transitionImage, 1, 0.1f));
    if (onBlack) transition.InsertCallback(0.2f, std::move(onBlack));
    transition.Insert(0.3f, Tweens::Fade(*_transitionImage, 0, 0.2f));
    transition.SetId(TRANSITION_ID);
    transition.OnStart([this] { SetInteracable(false); });
    transition.OnComplete([this] { SetInteracable(true); });
}

void PopupControl::ClearTransition() {
    Tweens::Kill(TRANSITION_ID);
    Tweens::Fade(*_transitionImage, 0, 0.3f);
}

void PopupControl::SetInteracable(bool flag) {
    _canvasGroup->SetInteractable(flag);
}

CurrencyCollectEffect& PopupControl::GetCurrencyCollectEffect() const {
    return Instantiate(_currencyCollectEffect, _effectLayer);
}

CollectAnchor PopupControl::GetInGameStarCollectEffectPos() const {
    return {&GameplayScreen->ImgCrown()->GetRect(), GameplayScreen->TxtCrown()};
}

CollectAnchor PopupControl::GetInGameCoinCollectEffectPos() const {
    return {&GameplayScreen->ImgMoney()->GetRect(), GameplayScreen->TxtMoney()};
}

CollectAnchor PopupControl::GetMenuStarCollectEffectPos() const {
    return {&MainMenu().TopBarHUD().CrownRect(), &MainMenu().TopBarHUD().CrownText()};
}

CollectAnchor PopupControl::GetMenuDiamondCollectEffectPos() const {
    return {&MainMenu().TopBarHUD().DiamondRect(), &MainMenu().TopBarHUD().DiamondText()};
}

void PopupControl::OnCreate() {
    SceneInstance<PopupControl>::Set(this);
    AddAllListeners();
}

void PopupControl::OnFirstFrame() {
    ShowUIScreen(MainMenuScreen);
    PlayTransition(nullptr);
}

void PopupControl::OnDestroy() {
    SceneInstance<PopupControl>::Set(nullptr);
    RemoveAllListeners();
}

void PopupControl::PopAndHide() {
    UIScreenBase* top = _states.back();
    // It leaves the stack before it is hidden, so code that Hide sets off no longer finds it on
    // top. The stack must not be empty.
    _states.pop_back();
    top->Hide(false);
}

}  // namespace Game
