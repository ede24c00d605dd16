#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"

namespace Engine {
class Canvas;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class ProgressBarSlice;
struct CardData;

/// A card's large face in a popup, which can turn over from its back.
class CardPreview final : public BehaviourBase {
public:
    static constexpr std::string_view FLIP_TWEEN_ID = "FlipTween";
    /// The sorting orders of `canvas`: a turning card passes over its neighbours.
    static constexpr int kRestingOrder = 10;
    static constexpr int kTurningOrder = 11;

    bool IsEmpty() const { return _cardData == nullptr; }
    /// `None` while it is empty.
    CardEnum GetCardID() const;

    void SetData(const CardData& data);
    void ClearData() { _cardData = nullptr; }
    void SetIsNew(bool isNew);
    /// Shows the back at once, and turns over after the delay.
    void PlayFlipAnimation(float duration, float delay);

    // Set by the scene.
    Image* _mainImage = nullptr;
    /// What turns. Its children are the front's details.
    RectTransform* _mainRectTransform = nullptr;
    Text* _cardNameTxt = nullptr;
    Image* _cardIcon = nullptr;
    Text* _levelTxt = nullptr;
    Text* _newText = nullptr;
    ProgressBarSlice* _progressBar = nullptr;
    std::vector<ParticleSystem*> _openCardEffects;
    Canvas* canvas = nullptr;
    Vec3 _backScale{-1, 1, 1};

private:
    void OnCreate() override;
    void ShowSide(bool isFront);

    const CardData* _cardData = nullptr;
    Sprite _cardFrontSprite;
    Sprite _cardBackSprite;
    Vec3 _startPos{0};
};

}  // namespace Game
