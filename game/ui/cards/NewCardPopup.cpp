/*
 * Shows one bought card: SetCardData fills the preview and the texts, Show plays the flip, the
 * glow and the sound, and the claim button closes the popup.
 */
#include "game/ui/cards/NewCardPopup.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/audio/AudioController.h"
#include "game/core/config/GameConfigs.h"
#include "game/ui/cards/CardPreview.h"
#include "game/ui/cards/CardProgress.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/tutorial/Tutorial.h"

namespace Game {

void NewCardPopup::SetCardData(const CardData& data) {
    // The preview keeps the card, so it gets the configuration's own record rather than an event's payload.
    _prevewCard->SetData(Configs().cardConfigs.GetCardData(data.Card));
    _descriptionTxt->SetText(CardProgress::Description(data));
    _rarityTxt->SetText(EnumName(data.Rarity));
}

void NewCardPopup::Show(bool /*hasAnim*/) {
    UIScreenBase::Show(false);
    // A fade left over from an earlier showing would go on writing the alpha that the next line
    // resets. The new one waits 0.3 seconds and ends at 1.1.
    Tweens::Kill(*_glowImage);
    _glowImage->SetAlpha(0);
    Tweens::Fade(*_glowImage, 1, 0.8f).SetDelay(0.3f).SetEase(Ease::OutQuart);
    _prevewCard->PlayFlipAnimation(0.8f, 1);
    Audio::AudioController::Instance()->PlayAudio(Audio::AudioClipID::UnlockCard);
}

void NewCardPopup::OnClaimBtnClick() {
    Close();
    // Set on every claim, whether or not a tutorial is running.
    UI().tutorial->isCardClaimed = true;
}

Vec3 NewCardPopup::GetClaimBtnPosition() const {
    return _claimBtn->Object().Position();
}

void NewCardPopup::OnFirstFrame() {
    SetEventButton(_claimBtn, [this] { OnClaimBtnClick(); });
}

}  // namespace Game
