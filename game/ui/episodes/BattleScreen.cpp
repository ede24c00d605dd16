/*
 * Runs the episode carousel of the battle page. The arrows, the SELECT_EPISODE event and
 * ShowActiveEpisode all end in SetSelectedEpisode, which updates the texts and buttons, saves an
 * unlocked choice and slides the icons. Two numbers are kept apart: `_currentEpisode` is the one
 * on view, locked or not, and the saved `acitveEpisode` is the one that play starts. `_icons`
 * stays in left-to-right order, so an icon's index is also the index of its slot.
 */
#include "game/ui/episodes/BattleScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/Core.h"
#include "game/ui/episodes/EpisodeTexts.h"
#include "game/ui/widgets/TweenId.h"

namespace Game {
namespace {

/// The selected episode's place among the icons, which is also how many stand on each side of it.
constexpr int kMiddleIcon = 2;
/// How far beyond the outermost slot an icon enters the carousel.
constexpr Vec2 kEntryOffset{400, 0};
// For this long the arrows ignore taps, since they check IsTweenPlaying first.
constexpr float kSlideSeconds = 0.15f;

/// Before the first episode there is nothing to see: the icon keeps its picture, out of sight.
void ShowEpisode(Image& icon, int episode) {
    icon.SetEnabled(episode >= 1);
    if (episode >= 1) icon.SetSprite(BehaviourBase::Configs().GetEpisodeData(episode).Sprite);
}

}  // namespace

void BattleScreen::SetSelectedEpisode(int episode) {
    LevelProgressData& progress = PlayerData().levelProgressData;
    const bool isLocked = episode > progress.episodeUnlocked;
    ShowDetails(episode, isLocked);
    // A locked episode is only looked at: the saved choice stays, and ShowDetails has hidden the
    // play button.
    if (!isLocked) progress.acitveEpisode = episode;

    // The icons are first painted around the old episode, because a slide starts from there. With
    // 3 on view they show 1 to 5.
    for (int i = 0; i < std::ssize(_icons); ++i) ShowEpisode(*_icons[i], _currentEpisode - kMiddleIcon + i);
    if (episode > _currentEpisode) SlideForward(episode);
    if (episode < _currentEpisode) SlideBack(episode);
    _currentEpisode = episode;
}

bool BattleScreen::IsTweenPlaying() const {
    return Tweens::IsPlaying(TweenId(TWEEN_CHANGE_EPISODE, Object()));
}

void BattleScreen::HideSaleNoAdsButton() {
    _saleNoAdsBtn->Object().SetActive(false);
}

void BattleScreen::OnPageAcitve() {
    ShowActiveEpisode();
}

void BattleScreen::OnPlayClick() {
    EventDispatcher().Dispatch(EventName::NEW_GAME, PlayerData().levelProgressData.acitveEpisode);
}

void BattleScreen::OnNextClick() {
    if (!IsTweenPlaying()) SetSelectedEpisode(_currentEpisode + 1);
}

void BattleScreen::OnPrevClick() {
    if (!IsTweenPlaying()) SetSelectedEpisode(std::max(_currentEpisode - 1, 1));
}

void BattleScreen::OnSaleNoAdsClick() {
    EventDispatcher().Dispatch(EventName::SHOW_NO_AD_SALE_POPUP, kNoPayload);
}

void BattleScreen::OnEnable() {
    // The page stays the current one through a run, which may set a record or unlock an episode.
    if (_isSetUp) ShowActiveEpisode();
}

void BattleScreen::OnFirstFrame() {
    EventDispatcher().AddListener(EventName::SELECT_EPISODE, this, &BattleScreen::OnSelectEpisode);
    _btnPlay->onClick.Set(this, [this] { OnPlayClick(); });
    _nextBtn->onClick.Set(this, [this] { OnNextClick(); });
    _prevBtn->onClick.Set(this, [this] { OnPrevClick(); });
    _saleNoAdsBtn->onClick.Set(this, [this] { OnSaleNoAdsClick(); });
    _isSetUp = true;
    ShowActiveEpisode();
}

void BattleScreen::ShowActiveEpisode() {
    // Setting this first makes both episodes equal in SetSelectedEpisode, so the icons are
    // repainted without a slide. A locked episode that was on view gives way to the saved choice.
    _currentEpisode = PlayerData().levelProgressData.acitveEpisode;
    SetSelectedEpisode(_currentEpisode);
}

void BattleScreen::ShowDetails(int episode, bool isLocked) {
    _episodeTxt->SetText(EpisodeTexts::Title(episode));
    _highestLevelTxt->SetText(isLocked ? fmt::format("Complete Chapter {} To Unlock", episode - 1)
                                       : fmt::format("Highest Level: {}", Data().GetHighestLevel(episode)));
    _crownInterestTxt->SetText("x" + EpisodeTexts::GrowthFactor(episode));
    _lockBtn->SetActive(isLocked);
    _btnPlay->Object().SetActive(!isLocked);
    _prevBtn->Object().SetActive(episode > 1);
}

void BattleScreen::SlideForward(int episode) {
    // Going from 3 to 4, the icons 1 2 3 4 5 become 2 3 4 5 1; the last one is then put beyond the
    // rightmost slot and repainted as 6.
    std::ranges::rotate(_icons, _icons.begin() + 1);
    Image& entering = *_icons.back();
    entering.Object().SetAsLastSibling();
    entering.GetRect().SetAnchoredPosition(_scrollPositions.back()->AnchoredPosition() + kEntryOffset);
    ShowEpisode(entering, episode + kMiddleIcon);
    SlideIconsToSlots();
}

void BattleScreen::SlideBack(int episode) {
    // The mirror of SlideForward: from 3 to 2, the icon of 5 comes to the front and would stand
    // for episode 0, so ShowEpisode hides it.
    std::ranges::rotate(_icons, _icons.end() - 1);
    Image& entering = *_icons.front();
    entering.Object().SetAsFirstSibling();
    entering.GetRect().SetAnchoredPosition(_scrollPositions.front()->AnchoredPosition() - kEntryOffset);
    ShowEpisode(entering, episode - kMiddleIcon);
    SlideIconsToSlots();
}

void BattleScreen::SlideIconsToSlots() {
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        // Only x is animated, and `at` throws if there are fewer places than icons.
        Tweens::AnchoredMoveX(_icons[i]->GetRect(), _scrollPositions.at(i)->AnchoredPosition().x, kSlideSeconds)
            .SetEase(Ease::OutSine)
            .SetId(TweenId(TWEEN_CHANGE_EPISODE, Object()));
    }
}

}  // namespace Game
