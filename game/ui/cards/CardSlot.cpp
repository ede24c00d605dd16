/*
 * Shows a worn card, an empty place or a priced lock, and takes the diamonds for opening it.
 * `LockSlot` fixes the price that `UnlockSlot` later charges. A purchase updates the save and then
 * raises an event, and locking the next slot is left to the listener.
 */
#include "game/ui/cards/CardSlot.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/audio/AudioController.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/widgets/PriceText.h"

namespace Game {
namespace {

void PlayEquipSound() {
    Audio::AudioController::Instance()->PlayAudio(Audio::AudioClipID::EquipCard);
}

}  // namespace

void CardSlot::SetData(const CardData& data) {
    _starText->SetText("");
    ShowTitleAndIcon(data);
    _costTxt->SetText(std::to_string(Configs().cardConfigs.GetUnlockSlotCost(PlayerData().cardsSaveData.openedSlot)));
    ShowLevel();
}

void CardSlot::OnClick() {
    if (isLocked) {
        UnlockSlot();
    } else if (IsSlotContainCard()) {
        RaiseShowDetails();
    }
}

void CardSlot::AddCardToSlot(const CardData& data, bool hasAnim) {
    if (hasAnim) PlayEquipSound();
    ShowRoots(true, false);
    SetData(data);

    SceneObject& frame = _cardFrame->Object();
    // Stops an earlier animation before the resets, or it would go on moving the frame away from
    // its resting pose.
    Tweens::Kill(frame);
    frame.SetLocalScale(1);
    _cardFrame->GetRect().SetAnchoredPosition({0, 0});
    if (!hasAnim) return;

    // Starts 50 above its place and at 1.24 of its size; both reach rest in 0.18 seconds, and then
    // the effect plays.
    _cardFrame->GetRect().SetAnchoredPosition({0, 50});
    Tweens::LocalMoveY(frame, 0, 0.18f).SetEase(Ease::InOutQuart);
    Tweens::Scale(frame, 1, 0.18f).From(1.24f).SetEase(Ease::InOutQuart).OnComplete([this] { _equipEffect->Play(); });
}

void CardSlot::EmptySlot() {
    PlayEquipSound();
    ShowRoots(false, false);
    // Makes `GetCardID` return `None`, so a search for the old card no longer finds this slot.
    _cardData = nullptr;
}

void CardSlot::LockSlot(int slot) {
    ShowRoots(false, true);
    _cardData = nullptr;
    _diamondToUnlock = Configs().cardConfigs.GetUnlockSlotCost(slot);
    _costTxt->SetText(PriceText(std::to_string(_diamondToUnlock)));
    isLocked = true;
}

void CardSlot::UnlockSlot() {
    // The tutorial's gift is meant for a card.
    if (Tutorial::isRunning()) return;
    CurrencyData& purse = PlayerData().currencyData;
    if (purse.Diamond() < _diamondToUnlock) {
        Log::Info("Not enough diamond to unlock slot");
        return;
    }
    _cardData = nullptr;
    purse.SetDiamond(purse.Diamond() - _diamondToUnlock);
    // Must be raised before the event, whose listener in `CardsScreen` takes it as the index of
    // the next slot to lock.
    ++PlayerData().cardsSaveData.openedSlot;
    ShowRoots(false, false);
    isLocked = false;
    EventDispatcher().Dispatch(EventName::UNLOCK_CARD_SLOT, kNoPayload);
}

}  // namespace Game
