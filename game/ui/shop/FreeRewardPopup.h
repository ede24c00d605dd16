#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "game/core/Enums.h"
#include "game/ui/screens/UIPopupBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// A gift of diamonds or crowns, which is paid when the player claims it.
class FreeRewardPopup final : public UIPopupBase {
public:
    void SetData(CurrencyType type, int amount);
    void OnClaimBtnClick();
    Vec3 GetClaimBtnPosition() const;

    // Set by the scene.
    Button* _claimBtn = nullptr;
    Image* _rewardIcon = nullptr;
    Sprite _bigDiamondSpr;
    Sprite _bigStarSpr;
    /// The inline sprites of the amount's text.
    std::vector<Sprite> _diamondSprAsset;
    std::vector<Sprite> _starSprAsset;
    Text* _rewardAmountText = nullptr;
    Text* _msgText = nullptr;

protected:
    void OnFirstFrame() override;

private:
    void ShowGift(const Sprite& icon, std::string_view message, const std::vector<Sprite>& inlineSprites);

    int _rewardAmount = 0;
    CurrencyType _currencyType = CurrencyType::Coin;
};

}  // namespace Game
