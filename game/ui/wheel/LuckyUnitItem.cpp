/*
 * Shows a unit type's icon on a slot of the wheel, and marks a selected slot with a highlight that
 * blinks three times and ends lit.
 */
#include "game/ui/wheel/LuckyUnitItem.h"

#include "engine/animation/TweenSequence.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/core/config/GameConfigs.h"
#include "game/ui/widgets/TweenId.h"

namespace Game {

void LuckyUnitItem::SetData(EntityUnitType type) {
    UnitType = type;
    UpdateIcon();
}

void LuckyUnitItem::UpdateIcon() {
    // A type without data leaves the icon as it was.
    if (const UnitData* unit = Configs().GetUnitData(UnitType)) imgIconBody->SetSprite(unit->Sprite);
}

void LuckyUnitItem::SetSelectd(bool isSelect) {
    // The id is built from this object too, so the kill below is aimed at this slot's blinking
    // alone.
    const std::string id = TweenId(ID_TWEEN_BLINK, Object());
    Tweens::Kill(id);
    imgSelectd->Object().SetActive(isSelect);
    // A blink that was killed midway can leave the image partly faded.
    imgSelectd->SetColor(kWhite);
    if (!isSelect) return;

    const TweenSequence blinks(*this);
    blinks.SetId(id).SetDelay(0.5f);
    for (int blink = 0; blink < 3; ++blink) {
        blinks.Append(Tweens::Fade(*imgSelectd, 0, 0.2f).SetDelay(0.12f));
        blinks.Append(Tweens::Fade(*imgSelectd, 1, 0.2f).SetDelay(0.12f));
    }
}

void LuckyUnitItem::OnEnable() {
    imgSelectd->Object().SetActive(false);
}

}  // namespace Game
