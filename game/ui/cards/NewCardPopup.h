#pragma once

#include "game/ui/screens/UIScreenBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class CardPreview;
struct CardData;

/// Turns over the card of a single buy, which has already been granted.
class NewCardPopup final : public UIScreenBase {
public:
    void SetCardData(const CardData& data);
    void Show(bool hasAnim) override;
    void OnClaimBtnClick();
    Vec3 GetClaimBtnPosition() const;

    // Set by the scene.
    CardPreview* _prevewCard = nullptr;
    Button* _claimBtn = nullptr;
    Text* _descriptionTxt = nullptr;
    Text* _rarityTxt = nullptr;
    Image* _glowImage = nullptr;

private:
    void OnFirstFrame() override;
};

}  // namespace Game
