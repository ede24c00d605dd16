#pragma once

#include "game/ui/cards/CardItem.h"

namespace Game {

class ProgressBarSlice;

/// A card's place in the collection, with its copies and a tick while it is worn.
class CardInventory final : public CardItem {
public:
    void SetData(const CardData& data) override;
    void OnClick() override { RaiseShowDetails(); }

    /// Shows a copy that was just granted, here and in the slot that wears the card.
    void UnlockCard(const CardData& data);
    void LockCard() { ShowRoots(false, true); }
    bool IsActiveCard() const;
    void SetTickMark(bool isShown) { _tickMark->SetActive(isShown); }

    // Set by the scene.
    ProgressBarSlice* _progressBar = nullptr;
    SceneObject* _tickMark = nullptr;
};

}  // namespace Game
