/*
 * Presents a new episode with a short timed effect. SetDataEpisode puts the texts and the picture
 * in place, and Show plays the effect from its start. The button then sends MAIN_MENU.
 */
#include "game/ui/episodes/NewEpisodePopup.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Core.h"
#include "game/core/audio/AudioController.h"
#include "game/ui/episodes/EpisodeTexts.h"

namespace Game {

void NewEpisodePopup::Show(bool /*hasAnim*/) {
    UIScreenBase::Show(false);
    PlayEffect();
}

void NewEpisodePopup::SetDataEpisode(int episode) {
    const Sprite& picture = Configs().GetEpisodeData(episode).Sprite;
    _episodeTxt->SetText(EpisodeTexts::Title(episode));
    _chapterImg->SetSprite(picture);
    _chapterEffectImg->SetSprite(picture);
    _crownInterestTxt->SetText("x" + EpisodeTexts::GrowthFactor(episode));
}

void NewEpisodePopup::PlayEffect() {
    // An earlier run leaves the glow visible and the copy at scale 2, so the starting state is set
    // anew each time.
    _chapterImg->Object().SetLocalScale(0.3f);
    _glow->SetAlpha(0);
    _chapterEffectImg->SetColor(transparent);
    _chapterEffectImg->Object().SetLocalScale(1);

    const auto flash = [this] {
        _chapterEffectImg->SetColor(kWhite);
        for (ParticleSystem* sparks : _sparkEffects) sparks->Play();
    };
    // The flash comes at 0.45, just before the picture reaches full size at 0.5. The copy starts
    // to fade and grow at 0.48, once the flash has made it opaque, and both take one second.
    TweenSequence(*this)
        .Insert(0, Tweens::Scale(_chapterImg->Object(), 1, 0.5f).SetEase(Ease::OutCubic))
        .InsertCallback(0.45f, flash)
        .Insert(0.48f, Tweens::Fade(*_chapterEffectImg, 0, 1).SetEase(Ease::OutQuint))
        .Insert(0.48f, Tweens::Scale(_chapterEffectImg->Object(), 2, 1).SetEase(Ease::InOutQuad))
        .Insert(0.65f, Tweens::Fade(*_glow, 1, 0.5f).SetEase(Ease::OutExpo).SetDelay(0.3f));
    Audio::AudioController::Instance()->PlayAudio(Audio::AudioClipID::UnlockEpisode);
}

void NewEpisodePopup::OnNextClick() {
    EventDispatcher().Dispatch(EventName::MAIN_MENU, kNoPayload);
}

void NewEpisodePopup::OnFirstFrame() {
    _nextBtn->onClick.Set(this, [this] { OnNextClick(); });
}

}  // namespace Game
