/*
 * Presents the result of a gacha draw on a fixed row of previews. SetData fills the previews and
 * counts each card's copies in the draw; Show then marks the new cards from those counts and
 * starts the flips. Hide empties the previews again.
 */
#include "game/ui/cards/GachaCardPopup.h"

#include "game/core/Core.h"
#include "game/core/audio/AudioController.h"
#include "game/ui/cards/CardPreview.h"

namespace Game {

void GachaCardPopup::SetData(const std::vector<CardEnum>& cards) {
    _cardAmountDict.clear();
    for (std::size_t i = 0; i < _cardPreviews.size(); ++i) {
        _cardPreviews[i]->Object().SetActive(i < cards.size());
        if (i >= cards.size()) continue;
        _cardPreviews[i]->SetData(Configs().cardConfigs.GetCardData(cards[i]));
        ++_cardAmountDict[cards[i]];
    }
}

void GachaCardPopup::Show(bool /*hasAnim*/) {
    UIScreenBase::Show(false);
    for (int i = 0; i < std::ssize(_cardPreviews); ++i) {
        CardPreview& preview = *_cardPreviews[i];
        if (i > Configs().cardConfigs.gachaAmount) {
            preview.Object().SetActive(false);
            continue;
        }
        preview.SetIsNew(!preview.IsEmpty() && IsNewCard(preview.GetCardID()));
        // The second argument grows by 0.85 a place, so the third preview gets 1.7.
        preview.PlayFlipAnimation(1.8f, static_cast<float>(i) * 0.85f);
    }
    Audio::AudioController::Instance()->PlayAudio(Audio::AudioClipID::UnlockCard);
}

void GachaCardPopup::Hide(bool /*hasAnim*/) {
    UIScreenBase::Hide(false);
    for (CardPreview* preview : _cardPreviews) preview->ClearData();
}

bool GachaCardPopup::IsNewCard(CardEnum card) const {
    const CardsSaveData& saved = PlayerData().cardsSaveData;
    const int level = saved.GetCardLevel(card);
    const int copies = saved.GetCardAmountLevel(card);
    if (level == 0 && copies == 1) return true;
    const auto drawn = _cardAmountDict.find(card);
    // With a total of 3 for the level and 1 copy on top, four drawn copies make the card new;
    // three mean that one was owned before.
    return drawn != _cardAmountDict.end() && drawn->second == Configs().cardConfigs.GetTotalUnlocked(level) + copies;
}

void GachaCardPopup::OnCreate() {
    SetEventButton(_closeButton, [this] { Close(); });
}

}  // namespace Game
