/*
 * Puts the current page's title in the top bar and plays the coming-soon notice on request.
 */
#include "game/ui/menu/MainHUD.h"

#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/events/EventDispatcher.h"
#include "game/ui/menu/TopBarHUD.h"
#include "game/ui/widgets/TweenId.h"

namespace Game {

void MainHUD::ShowTitleOf(int page) {
    // Page 1 gives "CARDS"; the number has to be one of the enum's.
    _topBar->SetScreenTitle(ToText(static_cast<MainMenuScreen>(page)));
}

void MainHUD::PlayCommingSoonEffect() {
    SceneObject& notice = _comingSoonCanvasGroup->Object();
    const std::string id = TweenId(COMING_SOON_EFFECT, notice);
    // A sequence still running would go on moving the notice after the reset below. The new one
    // fades in and rises by 0.5 seconds, starts to fade out at 0.65 and is gone at 1.15.
    Tweens::Kill(id);
    notice.SetLocalPosition(Vec3(0));
    _comingSoonCanvasGroup->SetAlpha(0);

    TweenSequence(notice)
        .Insert(0, Tweens::Fade(*_comingSoonCanvasGroup, 1, 0.5f))
        .Insert(0, Tweens::LocalMoveY(notice, 180, 0.5f))
        .Insert(0.65f, Tweens::Fade(*_comingSoonCanvasGroup, 0, 0.5f))
        .SetId(id);
}

void MainHUD::OnCreate() {
    EventDispatcher().AddListener(EventName::OPEN_MAIN_MENU_SCREEN, this, &MainHUD::ShowTitleOf);
    _comingSoonCanvasGroup->SetAlpha(0);
    if (_comingSoonBtn) _comingSoonBtn->onClick.Set(this, [this] { PlayCommingSoonEffect(); });
}

}  // namespace Game
