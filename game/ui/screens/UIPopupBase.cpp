/*
 * Activates the popup first, then, if asked, scales its panel from half to full size with a slight
 * overshoot.
 */
#include "game/ui/screens/UIPopupBase.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void UIPopupBase::Show(bool hasAnim) {
    UIScreenBase::Show(false);
    if (!hasAnim) return;
    Tweens::Kill(_mainRect->Object());
    Tweens::Scale(_mainRect->Object(), 1, 0.2f).From(0.5f).SetEase(Ease::OutBack);
}

}  // namespace Game
