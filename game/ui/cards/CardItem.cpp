/*
 * Fills a card tile from the card's data and the saved progress, and forwards taps. `SetData`
 * stores the card and picks the owned or the locked root. A tap reaches the virtual `OnClick`, so
 * a derived tile decides what it does.
 */
#include "game/ui/cards/CardItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/monetization/analytics/UIButtonTracking.h"
#include "game/ui/cards/CardProgress.h"
#include "game/ui/widgets/HoldButton.h"

namespace Game {

CardEnum CardItem::GetCardID() const {
    return _cardData ? _cardData->Card : CardEnum::None;
}

void CardItem::SetData(const CardData& data) {
    // Must come first: it stores the card that `ShowLevel` looks up through `GetCardID`.
    ShowTitleAndIcon(data);
    const bool isOwned = CardProgress::IsOwned(data.Card);
    ShowRoots(isOwned, !isOwned);
    if (isOwned) ShowLevel();
}

void CardItem::ShowCardDetails() {
    RaiseShowDetails();
    AppTrackingEvent::PushEvent_UITrack(EnumName(ScreenPlacement::card), "card_item");
}

void CardItem::OnFirstFrame() {
    holdButton->OnClickAction.Add(this, [this] { OnClick(); });
}

void CardItem::ShowTitleAndIcon(const CardData& data) {
    // Keeps the address, not a copy, so the data has to outlive the tile's use of it.
    _cardData = &data;
    _cardNameTxt->SetText(data.Title);
    _cardIcon->SetSprite(data.Sprite);
}

void CardItem::ShowLevel() {
    _starText->SetText(CardProgress::LevelText(GetCardID()));
    _cardFrame->SetSprite(Configs().cardConfigs.GetCardSpriteByLevel(CardProgress::Level(GetCardID())));
}

void CardItem::ShowRoots(bool active, bool locked) {
    _activeRoot->SetActive(active);
    _lockedRoot->SetActive(locked);
}

void CardItem::RaiseShowDetails() const {
    EventDispatcher().Dispatch(EventName::SHOW_CARD_DETAILS, GetCardID());
}

}  // namespace Game
