/*
 * Keeps a fill image and its label in step, either at once or through a tween.
 */
#include "game/ui/widgets/ProgressBarSlice.h"

#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Game {

// The denominator must not be zero; 3 and 5 fill the bar to 0.6.
void ProgressBarSlice::SetProgress(float numerator, float denominator) {
    _progressTxt->SetText(FormatText("{0}/{1}", numerator, denominator));
    _fillMask->SetFillAmount(numerator / denominator);
}

void ProgressBarSlice::SetProgress(float progress) {
    _fillMask->SetFillAmount(progress);
    ShowPercent(progress);
}

void ProgressBarSlice::SetMax() {
    _fillMask->SetFillAmount(1);
    _progressTxt->SetText("Max");
}

void ProgressBarSlice::PlayToProgress(float progress, float duration) {
    const Handle<ProgressBarSlice> bar = this;
    Tweens::Fill(*_fillMask, progress, duration).SetEase(Ease::Linear).OnUpdate([bar] {
        // The label follows the fill as it is now, not the goal.
        bar->ShowPercent(bar->_fillMask->FillAmount());
    });
}

void ProgressBarSlice::ShowPercent(float progress) {
    // Cuts off the fraction, so 0.999 reads 99% and a bar not yet full does not claim 100%.
    _progressTxt->SetText(fmt::format("{}%", TruncateToInt(progress * 100)));
}

}  // namespace Game
