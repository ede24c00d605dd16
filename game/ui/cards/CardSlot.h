#pragma once

#include "game/ui/cards/CardItem.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// A place in which a card is worn. It is locked until it is bought with diamonds.
class CardSlot final : public CardItem {
public:
    void SetData(const CardData& data) override;
    /// Buys a locked slot, or opens the details of the card in an open one.
    void OnClick() override;

    bool IsSlotContainCard() const { return !IsEmpty(); }
    void AddCardToSlot(const CardData& data, bool hasAnim);
    void EmptySlot();
    /// Puts the price of that slot number on it.
    void LockSlot(int slot);
    void UnlockSlot();

    bool isLocked = true;

    // Set by the scene.
    Text* _costTxt = nullptr;
    ParticleSystem* _equipEffect = nullptr;

private:
    int _diamondToUnlock = 0;
};

}  // namespace Game
