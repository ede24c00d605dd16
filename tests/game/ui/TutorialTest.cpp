/*
 * Plays the workshop tutorial and the card tutorial from the menu by tapping where the pointing
 * hand is, and checks that the way shown can be followed and that the player is not locked in. A
 * tutorial begins on coming home from a run, and the unlock flags in the save decide which one.
 * Follow takes one expected step, FollowToTheEnd carries on without knowing the steps, and
 * TapWildly upsets their order on purpose. The hand's place on screen is what links the helpers to
 * the tutorial.
 */
#include "engine/base/Text.h"
#include "game/ui/tutorial/Tutorial.h"
#include "tests/game/ui/MenuTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class TutorialTest : public MenuTest {
protected:
    /// Comes home from a run with crowns to bank, so that icons are flying as the tutorial begins.
    void ComeHome() {
        // Needs a run under way. The crowns are set just before leaving, so that there is
        // something to bank on arrival.
        Run().SetCrown(50);
        Raise(EventName::MAIN_MENU);
        Player().Wait(0.55);
        ASSERT_TRUE(Tutorial::isRunning());
    }

    void StartWorkshopTutorial() {
        // With the workshop still locked the game opens in a battle, so no StartRun is needed
        // before coming home, unlike for the cards.
        GiveSave(R"({"isIngameTutorialShowed": true})");
        Start();
        ComeHome();
    }

    void StartCardTutorial() {
        GiveSave(R"({"isIngameTutorialShowed": true, "isUpgradeScreenUnlocked": true})");
        Start();
        StartRun();
        ComeHome();
    }

    /// Where the fingertip is, in window pixels; nothing while the hand is hidden.
    std::optional<Vec2> Hand() {
        const auto hand = Player().Find("Tutorial/_handTransform");
        return hand ? std::optional(hand->rect.Centre()) : std::nullopt;
    }

    // False when the hand is hidden or the target is not found. What counts is that the middle of
    // the hand lies within the target.
    bool HandIsOn(const Playtest::Target& target) {
        const auto sight = Player().Find(target);
        return Hand() && sight && sight->rect.Contains(*Hand());
    }

    /// Waits for the hand to reach the control and for flying icons to land, and taps where it points.
    void Follow(const Playtest::Target& target) {
        // A failed assert leaves just this function. The test goes on with its next step, so the
        // first failure reported is the one to look at.
        ASSERT_TRUE(Player().WaitFor([&] { return HandIsOn(target); }, 3)) << target.ToString();
        Player().Wait(kCollectSeconds);
        // The tap goes to the hand's place after the wait, not to the target, as a player's would.
        Player().TapAt(Hand().value());
    }

    /// Taps as a player would who has come to their senses: where the hand points, or else whatever closes a popup.
    void FollowToTheEnd() {
        // The limit of 20 steps keeps a stuck tutorial from looping forever. The loop then ends
        // with the tutorial still running, and the caller's check reports it.
        for (int step = 0; step < 20 && Tutorial::isRunning(); ++step) {
            Player().Wait(kCollectSeconds);
            if (const auto hand = Hand()) {
                // The tutorial may have ended during the wait, so it is asked again before a
                // hidden hand is taken to mean that a popup is in the way.
                Player().TapAt(*hand);
            } else if (Tutorial::isRunning()) {
                Player().Tap(Player().IsVisible("_closeBtn") ? "_closeBtn" : "_claimBtn");
            }
        }
    }

    /// Taps controls at random, without waiting for anything, until the tutorial is over or the taps are used up.
    void TapWildly(int taps) {
        for (int tap = 0; tap < taps && Tutorial::isRunning(); ++tap) {
            auto controls = Player().ListUi();
            std::erase_if(controls, [](const auto& sight) { return !sight.interactable || !sight.isOnScreen; });
            // The session's own generator is used, so that a seed in _options gives the same taps
            // again.
            Random& random = Player().GetRandom();
            Player().TapAt(controls.at(random.Range(0, static_cast<int>(controls.size()))).rect.Centre());
            // Zero frames are possible, so two taps can fall into the same frame.
            Player().RunFrames(random.Range(0, 10));
        }
    }
};

TEST_F(TutorialTest, TheWorkshopTutorialLeavesOnlyItsOwnWayOpen) {
    StartWorkshopTutorial();
    // These taps go by position because the controls are expected not to react. Had one opened a
    // page or a popup, the steps that follow would miss their targets.
    for (const char* control : {"_btnPlay", "_settingBtn", "_saleNoAdsBtn", "NavBar/SHOP"}) {
        Player().TapAt(Player().Find(control).value().rect.Centre());
    }
    Follow("NavBar/UPGRADE");
    Follow("FreeRewardPopup/_claimBtn");
    Player().Wait(kCollectSeconds);

    // Another toggle, another tab and a swipe are three ways out of the workshop, and none may
    // work before the upgrade is bought.
    ASSERT_TRUE(Play("tap toggleButtons1 \n tap NavBar/BATTLE \n drag 100,600 450,600 \n wait 1"));
    EXPECT_FALSE(IsUsable("AttackSpeed/_upgradeButton"));
    EXPECT_FALSE(IsUsable("_unlockUpgradeBtn"));
    // Settings stay within reach during the tutorial, and the hand hides while their popup is
    // open.
    ASSERT_TRUE(Play("tap _settingBtn \n wait 0.3 \n absent _handTransform \n tap SettingPopup/_closeBtn"));
    Follow("Power/_upgradeButton");

    EXPECT_FALSE(Tutorial::isRunning());
    EXPECT_FALSE(Hand());
    EXPECT_TRUE(IsUsable("toggleButtons1"));
    EXPECT_TRUE(Player().Find("NavBar/BATTLE")->interactable.value());
    // The end of the tutorial frees the tabs except for the cards, whose screen has not been
    // unlocked in this save.
    EXPECT_FALSE(Player().Find("NavBar/CARDS")->interactable.value());
    EXPECT_THAT(Tracked("tutorial_track", "step"), ElementsAre("1", "2", "3"));
}

TEST_F(TutorialTest, LookingAtOtherCardsDoesNotMisleadTheHand) {
    StartCardTutorial();
    // Opens a card's details and closes them again. The hand must be gone while the popup is up.
    const auto peekAt = [&](const std::string& tile) {
        return Play(fmt::format(
            "wait 2.5 \n tap {} \n wait 1 \n absent _handTransform \n tap CardDetailsPopup/_closeBtn", tile));
    };
    Follow("NavBar/CARDS");
    Follow("FreeRewardPopup/_claimBtn");
    ASSERT_TRUE(peekAt("CardsScreen/Power"));
    Follow("_buyCardBtn");
    Follow("NewCardPopup/_claimBtn");
    // Which card the purchase brings is not fixed, so its tile is looked up in the save.
    Follow("CardsScreen/" + ToText(Saved().cardsSaveData.cardUnlocked.begin()->first));
    Follow("_equipBtn");

    EXPECT_FALSE(Tutorial::isRunning());
    EXPECT_EQ(Saved().cardsSaveData.GetActiveCardCount(), 1);
    EXPECT_THAT(Tracked("tutorial_track", "step"), ElementsAre("1", "2", "3", "4", "5", "6"));
}

TEST_F(TutorialTest, TheWorkshopsFirstStepComesATenthOfASecondLateAndTheCardsAtOnce) {
    StartAsVeteran();
    const SceneObject& blocker = *Ui().tutorial->_blocker;
    Ui().tutorial->StartUpgradeTutorial();
    // The two checks stand on either side of the delay: nothing at 0.05 s, hand and blocker at
    // 0.15 s.
    Player().Wait(0.05);
    EXPECT_FALSE(Hand());
    EXPECT_FALSE(blocker.IsActive());
    Player().Wait(0.1);
    EXPECT_TRUE(HandIsOn("NavBar/UPGRADE"));
    EXPECT_TRUE(blocker.IsActive());

    // This ends the session that the blocker reference points into, so the last check fetches the
    // blocker anew.
    _session.reset();
    StartAsVeteran();
    Ui().tutorial->StartCardTutorial();
    Player().RunFrames(1);
    EXPECT_TRUE(HandIsOn("NavBar/CARDS"));
    EXPECT_TRUE(Ui().tutorial->_blocker->IsActive());
}

TEST_F(TutorialTest, ACardGrantedEarlierSkipsTheBuyAndEverythingIsOpenAtTheEnd) {
    GiveSave(R"({"isIngameTutorialShowed": true, "isUpgradeScreenUnlocked": true})");
    Start();
    // The card is granted before the tutorial begins, so the step that buys one has nothing left
    // to do.
    Ui().ForceUnlockCard(static_cast<int>(CardEnum::Health));
    ASSERT_TRUE(Play("wait 2 \n tap NewCardPopup/_claimBtn"));
    StartRun();
    ComeHome();
    Follow("NavBar/CARDS");
    Follow("FreeRewardPopup/_claimBtn");
    Follow("CardsScreen/Health");
    // The gems from the gift are still there, which shows that no card was bought. The skipped
    // steps are tracked all the same, so the list below still runs to 6.
    EXPECT_EQ(Purse().Diamond(), 20);
    Follow("_equipBtn");
    EXPECT_THAT(Tracked("tutorial_track", "step"), ElementsAre("1", "2", "3", "4", "5", "6"));

    EXPECT_FALSE(Tutorial::isRunning());
    for (const char* tab : {"SHOP", "CARDS", "BATTLE", "UPGRADE"}) {
        EXPECT_TRUE(Player().Find(fmt::format("NavBar/{}", tab))->interactable.value()) << tab;
    }
    // The drag to the right moves from the cards to the shop, so swiping works again as well as
    // the tabs.
    EXPECT_TRUE(Play("wait 1 \n expect CardsScreen \n drag 100,400 450,400 \n wait 1 \n expect ShopScreen"));
}

TEST_F(TutorialTest, NeitherAStartUpPopupNorALaterOneGetsInTheWay) {
    GiveSave(R"({"isIngameTutorialShowed": true, "todaySession": 2})");
    Start();
    // The rating popup has come up at the start, under the battle. It must be gone on the way
    // home, or it would cover the tutorial.
    ASSERT_EQ(Stack(), "(MainMenuScreen) (RatePopup) GameplayScreen");
    ComeHome();
    EXPECT_EQ(Stack(), "MainMenuScreen");

    Raise(EventName::RATE_GAME);
    FollowToTheEnd();
    EXPECT_FALSE(Tutorial::isRunning());
}

TEST_F(TutorialTest, OneCutShortIsNotOfferedAgainAndLocksNothing) {
    StartCardTutorial();
    Follow("NavBar/CARDS");
    // Leaves after the first of the six steps.
    Relaunch();
    EXPECT_FALSE(Tutorial::isRunning());
    OpenPage("SHOP");
    EXPECT_TRUE(Play("expect ShopScreen"));
}

TEST_F(TutorialTest, NoOrderOfTapsLocksThePlayerIn) {
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        _session.reset();
        _options.seed = seed;
        // Seeds 3, 6, 9 and 12 play the workshop. Of the rest, 1, 4, 7 and 10 play the cards
        // without a gem and 2, 5, 8 and 11 with 1000, so the purchase is met both poor and rich.
        if (seed % 3 == 0) {
            StartWorkshopTutorial();
        } else {
            StartCardTutorial();
            Purse().SetDiamond(seed % 3 == 1 ? 0 : 1000);
        }
        // The number of taps grows with the seed, from 25 to 300, so the tutorial is left at
        // different depths.
        TapWildly(25 * seed);
        FollowToTheEnd();
        ASSERT_FALSE(Tutorial::isRunning());

        Player().Wait(kCollectSeconds);
        // The end of the tutorial is not enough: the player must also be able to reach the battle
        // page and start a run.
        OpenPage("BATTLE");
        StartRun();
        EXPECT_TRUE(Play("expect GameplayScreen"));
    }
}

}  // namespace

}  // namespace Game
