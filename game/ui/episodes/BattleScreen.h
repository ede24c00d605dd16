#pragma once

#include <string_view>
#include <vector>

#include "game/ui/screens/UIScrollPageBase.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

/// The main menu's battle page: a carousel of the episodes, and the button that starts a run of the chosen one.
class BattleScreen final : public UIScrollPageBase {
public:
    static constexpr std::string_view TWEEN_CHANGE_EPISODE = "TWEEN_CHANGE_EPISODE_56df423sd4f";

    /// Shows the episode, and chooses it for play if it is unlocked. The carousel slides one slot toward it.
    void SetSelectedEpisode(int episode);
    bool IsTweenPlaying() const;
    void HideSaleNoAdsButton();

    void OnPageAcitve() override;
    void OnPlayClick();
    void OnNextClick();
    void OnPrevClick();
    void OnSaleNoAdsClick();
    void OnSelectEpisode(int episode) { SetSelectedEpisode(episode); }

    // Set by the scene.
    Button* _btnPlay = nullptr;
    Button* _nextBtn = nullptr;
    Button* _prevBtn = nullptr;
    Button* _saleNoAdsBtn = nullptr;
    /// Stands in for the play button of a locked episode.
    SceneObject* _lockBtn = nullptr;
    Text* _episodeTxt = nullptr;
    Text* _crownInterestTxt = nullptr;
    Text* _highestLevelTxt = nullptr;
    /// Five pictures from left to right, and the places where they rest.
    std::vector<Image*> _icons;
    std::vector<RectTransform*> _scrollPositions;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void ShowActiveEpisode();
    void ShowDetails(int episode, bool isLocked);
    void SlideForward(int episode);
    void SlideBack(int episode);
    void SlideIconsToSlots();

    /// The episode that the carousel is laid out around.
    int _currentEpisode = 1;
    bool _isSetUp = false;
};

}  // namespace Game
