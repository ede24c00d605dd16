/*
 * Drives the choosing, winning and unlocking of episodes through the menu's own controls and
 * compares texts, carousel and save. Each test begins with StartWithEpisodes, which fixes the
 * saved progress before the game starts, and then plays scripted taps. WinEpisode takes the chosen
 * episode straight to its winning end, while ExpectCarouselAround compares the five icons with the
 * configured episodes. The last test adds a chooser and its button to the main menu, joined by an
 * event listener, to follow a choice from the popup to the battle page.
 */
#include "engine/ui/Image.h"
#include "game/ui/episodes/BattleScreen.h"
#include "game/ui/episodes/EpisodeButton.h"
#include "game/ui/episodes/EpisodeSelectPopup.h"
#include "scenes/ui/episodes/EpisodeChooser.h"
#include "tests/game/ui/MenuTest.h"

namespace Game {
namespace {

class EpisodesTest : public MenuTest {
protected:
    void StartWithEpisodes(int unlocked, int active) {
        GiveServices(R"({"adFill": false})");
        // Doubled braces come out of fmt as single ones. The key "acitveEpisode" must keep the
        // spelling of the save's field. The record for key 2 is what later appears as "Highest
        // Level: 7".
        StartAsVeteran(fmt::format(
            R"("levelProgressData": {{"episodeUnlocked": {}, "acitveEpisode": {}, "levelRecordDict": {{"2": 7}}}},)",
            unlocked, active));
    }

    /// Checks that the carousel rests with that episode in its middle.
    static void ExpectCarouselAround(int episode) {
        const BattleScreen& page = *Ui().MainMenu()._battleScreen;
        for (int i = 0; i < 5; ++i) {
            const Image& icon = *page._icons[i];
            // The middle slot is index 2, so around episode 1 the slots stand for -1, 0, 1, 2 and
            // 3, and the first two must be disabled.
            const int shown = episode - 2 + i;
            EXPECT_EQ(icon.GetRect().AnchoredPosition(), page._scrollPositions[i]->AnchoredPosition());
            EXPECT_EQ(icon.IsEnabled(), shown >= 1);
            if (shown < 1) continue;
            EXPECT_EQ(icon.GetSprite().Name(), Configs().GetEpisodeData(shown).Sprite.Name());
        }
    }

    /// Plays the chosen episode's last level, and wins it.
    void WinEpisode() {
        StartRun();
        // The episode is read from the run after it has started, and the level is moved to that
        // episode's last one so that a single won level ends the episode.
        Run().level = Configs().GetEpisodeData(Run().episode).GetLevelCount();
        Raise(EventName::LEVEL_END, true);
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Play("until EpisodeWinPopup 3 \n wait 2.5"));
    }
};

TEST_F(EpisodesTest, BrowsingChoosesOnlyUnlockedEpisodes) {
    StartWithEpisodes(3, 3);
    // Two taps in a row from episode 3 end on 4, one past the newest unlocked. A locked episode
    // can be looked at, but the saved choice stays at 3.
    ASSERT_TRUE(Play("tap _nextBtn \n tap _nextBtn \n wait 0.2 \n expect _lockBtn \n absent _btnPlay"));
    EXPECT_EQ(TextOf("_episodeTxt"), "CHAPTER 4");
    EXPECT_EQ(TextOf("_highestLevelTxt"), "Complete Chapter 3 To Unlock");
    EXPECT_EQ(TextOf("_crownInterestTxt"), "x3.40");
    EXPECT_EQ(Saved().levelProgressData.acitveEpisode, 3);
    ExpectCarouselAround(4);

    // Leaving the page and coming back drops the browsing position and returns to the saved
    // episode.
    OpenPage("UPGRADE");
    OpenPage("BATTLE");
    ExpectCarouselAround(3);

    ASSERT_TRUE(Play("tap _prevBtn \n wait 0.2"));
    EXPECT_EQ(TextOf("_highestLevelTxt"), "Highest Level: 7");
    ASSERT_TRUE(Play("tap _prevBtn \n wait 0.2 \n absent _prevBtn"));
    ExpectCarouselAround(1);

    // Browsing onto an unlocked episode is enough to choose it: the run starts in 2 with no
    // further confirmation.
    ASSERT_TRUE(Play("tap _nextBtn \n wait 0.2"));
    StartRun();
    EXPECT_EQ(Run().episode, 2);
}

TEST_F(EpisodesTest, WinningTheNewestEpisodeUnlocksTheNextForGood) {
    StartWithEpisodes(1, 1);
    WinEpisode();
    EXPECT_EQ(TextOf("EpisodeWinPopup/_episodeTxt"), "CHAPTER 1 COMPLETE");
    ASSERT_TRUE(Play("tap EpisodeWinPopup/_continueBtn \n wait 2"));
    EXPECT_EQ(TextOf("NewEpisodePopup/_episodeTxt"), "CHAPTER 2");
    EXPECT_EQ(TextOf("NewEpisodePopup/_crownInterestTxt"), "x1.80");

    ASSERT_TRUE(Play("tap NewEpisodePopup/_nextBtn \n wait 1"));
    EXPECT_EQ(TextOf("BattleScreen/_episodeTxt"), "CHAPTER 2");
    ExpectCarouselAround(2);

    // A second launch shows that the unlocked episode was saved and not merely displayed.
    Relaunch();
    EXPECT_EQ(TextOf("BattleScreen/_episodeTxt"), "CHAPTER 2");
    EXPECT_TRUE(Play("expect _btnPlay"));
}

TEST_F(EpisodesTest, WinningAnOlderEpisodeLeadsHome) {
    // Episode 1 is played with 3 already unlocked, so the win must leave the unlocked count as it
    // is.
    StartWithEpisodes(3, 1);
    WinEpisode();
    ASSERT_TRUE(Play("tap EpisodeWinPopup/_continueBtn \n wait 1 \n expect BattleScreen \n absent NewEpisodePopup"));
    EXPECT_EQ(Saved().levelProgressData.episodeUnlocked, 3);
}

/// Connects an episode button to the chooser, which the game does not.
class ChooserOpener final : public BehaviourBase {
public:
    explicit ChooserOpener(EpisodeSelectPopup& chooser) : _chooser(chooser) {}

private:
    void OnCreate() override {
        EventDispatcher().AddListener(EventName::SHOW_SELECT_EPISODE, this, &ChooserOpener::Open);
    }
    void Open() { UI().ShowUIScreen(&_chooser); }

    // Not owned: the popup has to outlive the listener that shows it.
    EpisodeSelectPopup& _chooser;
};

TEST_F(EpisodesTest, TheChooserHandsItsEpisodeToTheBattlePage) {
    StartWithEpisodes(2, 1);
    Instantiate(
        [](SceneObject& root) -> SceneObject& {
            Scenes::BuildEpisodeButton(RectTransform::Of(root));
            root.Add<ChooserOpener>(Scenes::BuildEpisodeSelectPopup(RectTransform::Of(root)));
            return root;
        },
        &Ui().MainMenu().Object());

    // The chooser opens on the active episode 1, where there is nothing before it to go back to.
    ASSERT_TRUE(Play("wait 0.1 \n tap EpisodeButton \n wait 0.1 \n absent _prevButton \n tap _nextButton"));
    EXPECT_EQ(TextOf("EpisodeSelectPopup/_episodeTxt"), "EPISODE 2");
    EXPECT_EQ(TextOf("EpisodeSelectPopup/_infoTxt"), "Highest Level: 7\n<sprite index=0> x 1.80");
    ASSERT_TRUE(Play("tap _nextButton \n absent _selectButton"));
    EXPECT_EQ(TextOf("EpisodeSelectPopup/_infoTxt"), "Complete episode 2\nto unlock.");

    // Closing on locked episode 3 chooses nothing. One step forward after reopening reaches 2, so
    // the chooser has started from the active episode 1 again.
    ASSERT_TRUE(Play("tap _closeButton \n tap EpisodeButton \n tap _nextButton \n tap _selectButton \n wait 0.2"));
    EXPECT_FALSE(Player().IsVisible("EpisodeSelectPopup"));
    EXPECT_EQ(Saved().levelProgressData.acitveEpisode, 2);
    ExpectCarouselAround(2);
}

}  // namespace

}  // namespace Game
