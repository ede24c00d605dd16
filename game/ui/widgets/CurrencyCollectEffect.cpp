/*
 * Splits a gain among flying icons and counts a text up as each one lands. `SetData` must come
 * before `Play`, which relies on the target, the text and both values stored there. `Play` lays
 * all flights out in one tween sequence. Each landing adds its share to `_curValue`, and the end
 * of the sequence shows the exact target value, gives input back and runs the callback.
 */
#include "game/ui/widgets/CurrencyCollectEffect.h"

#include "engine/animation/TweenSequence.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Core.h"
#include "game/core/audio/AudioController.h"
#include "game/core/util/BigNumberUtils.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/widgets/TweenId.h"

namespace Game {

Sprite CurrencyCollectEffect::GetSprite(CurrencyType type) const {
    switch (type) {
        case CurrencyType::Coin: return _cointSprite;
        case CurrencyType::Gem: return _gemSprite;
        case CurrencyType::Star: return _starSprite;
    }
    // A type without an icon here gets an empty sprite.
    return {};
}

void CurrencyCollectEffect::SetData(RectTransform* target, Text* text, const BigNumber& from, const BigNumber& to,
                                    CurrencyType type, std::function<void()> onComplete) {
    _target = target;
    _text = text;
    _curValue = from;
    _targetValue = to;
    OnCompleteAction = std::move(onComplete);

    for (Image* image : _currencyImages) {
        image->SetSprite(GetSprite(type));
        image->SetNativeSize();
    }
    // Stars share the coin sound.
    const auto sound = type == CurrencyType::Gem ? Audio::AudioClipID::GemCollect : Audio::AudioClipID::CoinCollect;
    for (AudioSource* source : _soundEffects) source->clip = Audio::AudioController::Instance()->GetAudioClip(sound);
}

void CurrencyCollectEffect::Play() {
    UI().SetInteracable(false);

    const BigNumber difference = _targetValue - _curValue;
    // One icon for each unit gained, up to the number of images. With 10 images, a gain of 3 sends
    // 3 icons worth 1 each; a gain of 25 sends 10 worth 2 each, and `OnComplete` makes up the
    // missing 5. No gain or a loss gives 0, so the loop never divides by it.
    const int count = std::clamp(TruncateToInt(difference.ToDouble()), 0, MaxCurrencyCount());
    const std::string id = TweenId(ID, Object());
    Tweens::Kill(id);
    const TweenSequence sequence(*this);
    sequence.SetId(id).OnComplete([this] { OnComplete(); });
    for (int i = 0; i < count; ++i) AddFlight(sequence, i, (difference / count).Floor());
}

void CurrencyCollectEffect::OnComplete() {
    for (Image* image : _currencyImages) image->Object().SetActive(false);
    ShowValue(_targetValue);
    UI().SetInteracable(true);
    if (_isDestroyOnComplete) Object().Destroy(2);
    // The member is emptied before the call, so the action runs once and may itself store a new
    // one through `SetData`.
    if (const auto action = std::exchange(OnCompleteAction, nullptr)) action();
}

void CurrencyCollectEffect::OnFirstFrame() {
    EventDispatcher().AddListener(EventName::SET_AUDIO_SFX, this, &CurrencyCollectEffect::OnSetAudioSfx);
}

void CurrencyCollectEffect::OnSetAudioSfx() {
    // Silences what is playing now; later landings check the setting for themselves.
    for (AudioSource* source : _soundEffects) source->Pause();
}

void CurrencyCollectEffect::AddFlight(const TweenSequence& sequence, int index, const BigNumber& step) {
    Image& image = *_currencyImages[index];
    SceneObject& icon = image.Object();
    icon.SetActive(true);
    icon.SetLocalPosition(Vec3(0));
    icon.SetLocalScale(0);
    image.SetColor(kWhite);

    Random& random = App().GetRandom();
    // Later icons tend to start later: index 0 at once, index 4 after 0.04 to 0.18 seconds. The
    // random factor can let neighbours swap order.
    const float start = random.Range(0.01f, 0.045f) * static_cast<float>(index);
    const Vec2 direction = Normalized(random.InsideUnitCircle());
    const Vec3 burst(direction * random.Range(0.3f * _explosionRadius, _explosionRadius), 0);
    sequence.Insert(start, Tweens::Scale(icon, 1, _explosionDuration));
    sequence.Insert(start, Tweens::LocalMove(icon, burst, _explosionDuration).SetEase(Ease::OutQuad));

    const Vec3 centre = icon.Position();
    const Vec3 goal = _target->Object().Position();
    // Midway to the goal, nudged towards the icon's own burst, so that the paths fan out.
    const Vec3 bend = (centre + goal) / 2.0f + burst * 0.012f;
    const Tween flight = Tweens::BezierPath(icon, centre, bend, goal, _moveDurationPerCurrency);
    flight.SetEase(Ease::InOutQuad).OnComplete([this, index, step] { OnLanding(index, step); });
    sequence.Insert(start + _explosionDuration, flight);

    // With the default durations an icon lands 1 second after its start, swells for 0.1 seconds
    // and fades in the next 0.1.
    const float landing = start + _explosionDuration + _moveDurationPerCurrency;
    sequence.Insert(landing, Tweens::Scale(icon, 1.3f, 0.1f).SetEase(Ease::OutBounce));
    sequence.Insert(landing + 0.1f, Tweens::Fade(image, 0, 0.1f).SetEase(Ease::InQuad));
}

void CurrencyCollectEffect::OnLanding(int index, const BigNumber& step) {
    // Adding a share, rather than working it out from the index, keeps the count right in whatever
    // order the icons land.
    _curValue += step;
    ShowValue(_curValue);
    if (PlayerData().audioSetting.isSFXOn) _soundEffects[index]->Play();
}

void CurrencyCollectEffect::ShowValue(const BigNumber& value) {
    _text->SetText(BigNumberUtils::ToKMB(value.Floor()));
}

}  // namespace Game
