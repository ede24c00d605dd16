#pragma once

#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class HoldButton;
struct CardData;

/// A tile of the cards page that shows a card, or a lock in its place.
class CardItem : public BehaviourBase {
public:
    Engine::RectTransform& RectTransform() const { return *_rectTransform; }
    bool IsEmpty() const { return _cardData == nullptr; }
    /// `None` for an empty tile.
    CardEnum GetCardID() const;
    /// Only remembers the card; `SetData` shows it.
    void SetCardData(const CardData* data) { _cardData = data; }

    virtual void SetData(const CardData& data);
    virtual void OnClick() {}
    /// Opens the card's details and reports the tap.
    virtual void ShowCardDetails();

    // Set by the scene.
    HoldButton* holdButton = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    SceneObject* _activeRoot = nullptr;
    SceneObject* _lockedRoot = nullptr;
    Text* _cardNameTxt = nullptr;
    Image* _cardIcon = nullptr;
    Text* _starText = nullptr;
    Image* _cardFrame = nullptr;

protected:
    void OnFirstFrame() override;

    void ShowTitleAndIcon(const CardData& data);
    void ShowLevel();
    void ShowRoots(bool active, bool locked);
    void RaiseShowDetails() const;

    const CardData* _cardData = nullptr;
};

}  // namespace Game
