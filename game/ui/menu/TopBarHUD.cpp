/*
 * Keeps the two amounts in the bar in step with the purse. The first frame writes them plainly;
 * after that the change events call the same setters, and their flag picks a plain write or a
 * flying effect. An effect ends by calling its setter again with false, which ends the chain.
 */
#include "game/ui/menu/TopBarHUD.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/util/BigNumberUtils.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/widgets/CurrencyCollectEffect.h"

namespace Game {
// The purse can change while icons fly, so each effect ends with a fresh reading of it.

void TopBarHUD::SetCrownText(bool hasEffect) {
    const CurrencyData& purse = PlayerData().currencyData;
    if (!hasEffect) {
        // Crowns can hold a fraction, and only the whole part is shown: 12.7 counts as 12.
        _crownText->SetText(BigNumberUtils::ToKMB(purse.Crown().Floor()));
        return;
    }
    CurrencyCollectEffect& effect = UI().GetCurrencyCollectEffect();
    // The count runs from lastCrown to the present whole amount, and each call plays on a new
    // effect object.
    effect.SetData(_crownRect, _crownText, purse.lastCrown, purse.Crown().Floor(), CurrencyType::Star,
                   [this] { SetCrownText(false); });
    effect.Play();
}

void TopBarHUD::SetDiamondText(bool hasEffect) {
    const CurrencyData& purse = PlayerData().currencyData;
    if (!hasEffect) {
        _diamondText->SetText(BigNumberUtils::ToKMB(purse.Diamond()));
        return;
    }
    CurrencyCollectEffect& effect = UI().GetCurrencyCollectEffect();
    // Diamonds are converted because the effect counts in big numbers for both currencies.
    effect.SetData(_diamondRect, _diamondText, purse.lastDiamond.ToBigNumber(), purse.Diamond().ToBigNumber(),
                   CurrencyType::Gem, [this] { SetDiamondText(false); });
    effect.Play();
}

void TopBarHUD::SetScreenTitle(std::string_view title) {
    _screenTitle->SetText(title);
}

void TopBarHUD::OnSettingClick() {
    EventDispatcher().Dispatch(EventName::SETTING, kNoPayload);
}

void TopBarHUD::OnCreate() {
    EventDispatcher().AddListener(EventName::PERMINENT_CROWN_CHANGE, this, &TopBarHUD::SetCrownText);
    EventDispatcher().AddListener(EventName::DIAMOND_CHANGE, this, &TopBarHUD::SetDiamondText);
}

void TopBarHUD::OnFirstFrame() {
    SetCrownText(false);
    SetDiamondText(false);
    _settingBtn->onClick.Set(this, [this] { OnSettingClick(); });
}

}  // namespace Game
