/*
 * Shows a gift and pays it out. SetData keeps the type and the amount and fills the texts, so it
 * must come before the popup opens; OnClaimBtnClick later pays from those kept values, marks the
 * gift as collected for the tutorial, reports the gain to the analytics and goes back one screen.
 */
#include "game/ui/shop/FreeRewardPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/widgets/PriceText.h"

namespace Game {

void FreeRewardPopup::SetData(CurrencyType type, int amount) {
    _currencyType = type;
    _rewardAmount = amount;
    if (type == CurrencyType::Gem) {
        ShowGift(_bigDiamondSpr, "You got free gems!", _diamondSprAsset);
    } else if (type == CurrencyType::Star) {
        ShowGift(_bigStarSpr, "You got free stars!", _starSprAsset);
    } else {
        // Another currency gets a blank icon and message, and claiming it only closes the popup.
        ShowGift({}, "", {});
    }
}

void FreeRewardPopup::OnClaimBtnClick() {
    CurrencyData& purse = PlayerData().currencyData;
    if (_currencyType == CurrencyType::Gem) {
        purse.AddDiamond(_rewardAmount, true);
        UI().tutorial->isDiamondCollected = true;
        AppTrackingEvent::PushEvent_GemTrackIn(_rewardAmount, AppTrackingEvent::GemPosition::_free_reward);
    } else if (_currencyType == CurrencyType::Star) {
        purse.AddCrown(_rewardAmount, true);
        UI().tutorial->isRewardStarCollected = true;
        AppTrackingEvent::PushEvent_StarIn(_rewardAmount, "_free_reward");
    }
    Close();
}

Vec3 FreeRewardPopup::GetClaimBtnPosition() const {
    return _claimBtn->Object().Position();
}

void FreeRewardPopup::OnFirstFrame() {
    _claimBtn->onClick.Set(this, [this] { OnClaimBtnClick(); });
}

void FreeRewardPopup::ShowGift(const Sprite& icon, std::string_view message, const std::vector<Sprite>& inlineSprites) {
    _rewardIcon->SetSprite(icon);
    // Comes after SetSprite, since the size is taken from the sprite now set.
    _rewardIcon->SetNativeSize();
    _msgText->SetText(message);
    // One text serves both currencies, so its inline icons are replaced each time, or those of the
    // last gift would stay.
    _rewardAmountText->Style().sprites = inlineSprites;
    _rewardAmountText->SetText(PriceText(std::to_string(_rewardAmount)));
}

}  // namespace Game
