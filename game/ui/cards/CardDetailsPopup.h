#pragma once

#include "game/core/Enums.h"
#include "game/ui/screens/UIPopupBase.h"

namespace Engine {
class Text;
}

namespace Game {

class ButtonPressDown;
class CardPreview;

/// One card, its value now and at the next level, and the button that puts it on or takes it off.
class CardDetailsPopup final : public UIPopupBase {
public:
    void SetData(CardEnum card);
    void Show(bool hasAnim) override;
    /// Needs a card that the player owns, and a free slot.
    void EquipCard();
    void RemoveCard();
    /// Of the equip button.
    Vec3 GetTutorialPosition() const;

    // Set by the scene.
    CardPreview* _cardPreview = nullptr;
    Text* _cardDescription = nullptr;
    Text* _lastValueTxt = nullptr;
    Text* _nextValueTxt = nullptr;
    Button* _closeBtn = nullptr;
    Button* _equipBtn = nullptr;
    Button* _removeBtn = nullptr;
    ButtonPressDown* _equipBtnView = nullptr;

private:
    void OnFirstFrame() override;
    bool CanEquip() const;
};

}  // namespace Game
