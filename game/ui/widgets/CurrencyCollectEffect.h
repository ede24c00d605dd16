#pragma once

#include <functional>
#include <vector>

#include "engine/base/BigNumber.h"
#include "engine/graphics/Sprite.h"
#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"

namespace Engine {
class AudioSource;
class Image;
class RectTransform;
class Text;
class TweenSequence;
}  // namespace Engine

namespace Game {

/// Icons that burst out of a point and fly to a currency's place on screen, whose text counts up as they land. Input
/// is off meanwhile. Take a new one from `PopupControl` for each use.
class CurrencyCollectEffect final : public BehaviourBase {
public:
    static constexpr std::string_view ID = "CurrencyCollectEffect";

    int MaxCurrencyCount() const { return static_cast<int>(_currencyImages.size()); }
    Sprite GetSprite(CurrencyType type) const;

    void SetData(RectTransform* target, Text* text, const BigNumber& from, const BigNumber& to, CurrencyType type,
                 std::function<void()> onComplete = {});
    void Play();
    void OnComplete();

    // Set by the scene.
    std::vector<Image*> _currencyImages;
    /// One for each image.
    std::vector<AudioSource*> _soundEffects;
    Sprite _cointSprite;
    Sprite _gemSprite;
    Sprite _starSprite;
    float _moveDurationPerCurrency = 0.6f;
    float _explosionRadius = 10;
    float _explosionDuration = 0.4f;
    bool _isDestroyOnComplete = true;

private:
    void OnFirstFrame() override;
    void OnSetAudioSfx();

    void AddFlight(const TweenSequence& sequence, int index, const BigNumber& step);
    void OnLanding(int index, const BigNumber& step);
    void ShowValue(const BigNumber& value);

    RectTransform* _target = nullptr;
    Text* _text = nullptr;
    BigNumber _curValue;
    BigNumber _targetValue;
    std::function<void()> OnCompleteAction;
};

}  // namespace Game
