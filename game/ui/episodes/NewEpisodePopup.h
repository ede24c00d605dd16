#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "game/ui/screens/UIScreenBase.h"

namespace Engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Game {

/// Presents the episode that a win has just unlocked, and leads on to the main menu.
class NewEpisodePopup final : public UIScreenBase {
public:
    void Show(bool hasAnim) override;
    void SetDataEpisode(int episode);
    /// The picture grows, flashes and sparkles.
    void PlayEffect();
    void OnNextClick();

    // Set by the scene.
    Text* _episodeTxt = nullptr;
    Text* _crownInterestTxt = nullptr;
    Image* _chapterImg = nullptr;
    /// A copy of the picture, for the flash.
    Image* _chapterEffectImg = nullptr;
    Image* _glow = nullptr;
    std::vector<ParticleSystem*> _sparkEffects;
    Button* _nextBtn = nullptr;
    Color transparent = kWhite.WithAlpha(0);

protected:
    void OnFirstFrame() override;
};

}  // namespace Game
