#pragma once

#include <map>
#include <vector>

#include "game/core/Enums.h"
#include "game/ui/screens/UIScreenBase.h"

namespace Game {

class CardPreview;

/// The cards of a gacha draw, which turn over one after another. They have already been granted.
class GachaCardPopup final : public UIScreenBase {
public:
    void SetData(const std::vector<CardEnum>& cards);
    void Show(bool hasAnim) override;
    void Hide(bool hasAnim) override;
    /// Whether every copy that the player has of it came from this draw.
    bool IsNewCard(CardEnum card) const;

    // Set by the scene.
    std::vector<CardPreview*> _cardPreviews;
    Button* _closeButton = nullptr;

private:
    void OnCreate() override;

    std::map<CardEnum, int> _cardAmountDict;
};

}  // namespace Game
