/*
 * Shows one card's face and animates it turning over from its back. `SetData` fills the texts and
 * stores both sprites, `ShowSide` swaps between them, and `PlayFlipAnimation` calls it once for
 * the back and once for the front. The flip does nothing until a card is set.
 */
#include "game/ui/cards/CardPreview.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TweenSequence.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/config/GameConfigs.h"
#include "game/ui/cards/CardProgress.h"
#include "game/ui/widgets/ProgressBarSlice.h"
#include "game/ui/widgets/TweenId.h"

namespace Game {

CardEnum CardPreview::GetCardID() const {
    return _cardData ? _cardData->Card : CardEnum::None;
}

void CardPreview::SetData(const CardData& data) {
    _cardData = &data;
    _cardNameTxt->SetText(data.Title);
    _cardIcon->SetSprite(data.Sprite);
    _levelTxt->SetText(CardProgress::LevelText(data.Card));
    CardProgress::ShowOn(*_progressBar, data.Card);
    SetIsNew(false);
    _cardFrontSprite = Configs().cardConfigs.GetCardSpriteByLevel(CardProgress::Level(data.Card));
    _cardBackSprite = Configs().cardConfigs.CardBackSprite();
    _mainImage->SetSprite(_cardFrontSprite);
}

void CardPreview::SetIsNew(bool isNew) {
    _newText->SetText(isNew ? "New" : "");
}

void CardPreview::PlayFlipAnimation(float duration, float delay) {
    if (IsEmpty()) return;
    const std::string id = TweenId(FLIP_TWEEN_ID, Object());
    // A flip still running would go on moving the same card, so it is stopped before the pose is
    // reset.
    Tweens::Kill(id);

    SceneObject& card = _mainRectTransform->Object();
    ShowSide(false);
    card.SetLocalScale(_backScale);
    card.SetLocalPosition(_startPos);
    canvas->SetSortingOrder(kTurningOrder);
    Image& bar = _progressBar->FillMask();
    // The target is read before the bar is emptied, so that the last tween can fill it back up.
    const float fill = bar.FillAmount();
    bar.SetFillAmount(0);

    const auto sparkle = [this] {
        for (ParticleSystem* effect : _openCardEffects) effect->Play();
    };
    const float d = duration;
    // Offsets are shares of `duration`, before the delay and the outer ease. With 0.4 the front
    // appears at 0.042, the card settles from 0.28 to 0.4, then the effects play and the bar fills
    // until 0.6.
    TweenSequence(*this)
        .Insert(0, Tweens::LocalMoveY(card, _startPos.y + 50, 0.3f * d).SetEase(Ease::OutQuart))
        .Insert(0, Tweens::Scale(card, 1.2f, 0.5f * d).SetEase(Ease::OutCirc))
        .InsertCallback(0.105f * d, [this] { ShowSide(true); })
        .Insert(0.7f * d, Tweens::Scale(card, 1, 0.3f * d).SetEase(Ease::InCubic))
        .Insert(0.7f * d, Tweens::LocalMoveY(card, _startPos.y, 0.3f * d).SetEase(Ease::InCubic))
        .InsertCallback(d, sparkle)
        .Insert(d, Tweens::Fill(bar, fill, 0.5f * d))
        .SetId(id)
        .SetEase(Ease::OutBack)
        .SetDelay(delay)
        .OnComplete([this] { canvas->SetSortingOrder(kRestingOrder); });
}

void CardPreview::OnCreate() {
    // Taken once, before a flip moves the card, so that repeated flips start from the same place.
    _startPos = _mainRectTransform->Object().LocalPosition();
}

void CardPreview::ShowSide(bool isFront) {
    const Color backColor = Configs().cardConfigs.GetCardColorByLevel(CardProgress::Level(GetCardID()));
    _mainImage->SetSprite(isFront ? _cardFrontSprite : _cardBackSprite);
    // White removes the tint that the back takes from the card's level.
    _mainImage->SetColor(isFront ? kWhite : backColor);
    for (SceneObject* detail : _mainRectTransform->Object().Children()) detail->SetActive(isFront);
}

}  // namespace Game
