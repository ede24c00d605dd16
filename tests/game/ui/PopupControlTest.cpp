/*
 * Drives the whole game through raised events and scripted taps, and checks which screens are on
 * the stack, whether input is on, and what reaches the run and the save. The tests compare the
 * stack as text, from the bottom up, where brackets mark a screen that is kept but not showing.
 * Transitions, ads, the way home and the flying icons take game time, so the length of the waits
 * is part of what is tested. Where a test needs other services or a clean start, it drops the
 * session and starts a new one.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/ui/battle/LosePopup.h"
#include "game/ui/battle/PausePopup.h"
#include "game/ui/battle/QuitSessionPopup.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "game/ui/shop/FreeRewardPopup.h"
#include "game/ui/shop/PopupSaleIAP.h"
#include "game/ui/shop/RatePopup.h"
#include "game/ui/shop/SettingPopup.h"
#include "game/ui/widgets/CurrencyCollectEffect.h"
#include "tests/game/ui/ScreensTest.h"

namespace Game {
namespace {

using PopupControlTest = ScreensTest;

TEST_F(PopupControlTest, APopupHidesOnlyThePopupUnderItAndGoingBackStopsAtTheBottom) {
    StartAsVeteran();
    Raise(EventName::SETTING);
    Raise(EventName::RATE_GAME);
    // A second request for the popup already on top must not stack it again: the expected text has
    // a single RatePopup.
    Raise(EventName::RATE_GAME);
    EXPECT_EQ(Stack(), "MainMenuScreen (SettingPopup) RatePopup");
    Raise(EventName::BACK_TO_PRRVIOUS_STATE);
    EXPECT_EQ(Stack(), "MainMenuScreen SettingPopup");

    // A full screen hides every popup and keeps them for the way back. It is still visible, so it is not shown again,
    // which would raise the event left for it.
    Raise(EventName::RATE_GAME);
    Ui().SubscribeMainMenuShowEvent(EventName::SHOW_NO_AD_SALE_POPUP, kNoPayload);
    Ui().ShowUIScreen(&Ui().MainMenu());
    EXPECT_EQ(Stack(), "MainMenuScreen (SettingPopup) (RatePopup) MainMenuScreen");
    // Takes the event back, so that the steps back below cannot set it off and put a sale popup on
    // the stack.
    Ui().SubscribeMainMenuShowEvent(EventName::NONE, kNoPayload);

    // The menu is on the stack twice here, so four entries less three steps back leave the one at
    // the bottom.
    for (int i = 0; i < 3; ++i) Raise(EventName::BACK_TO_PRRVIOUS_STATE);
    EXPECT_EQ(Stack(), "MainMenuScreen");
}

TEST_F(PopupControlTest, ARouterThatIsGoneOpensNothing) {
    StartAsVeteran();
    // The pointers are taken while the router is still there, so the checks at the end need not go
    // through Ui().
    const std::vector<UIScreenBase*> screens = {Ui().SettingPopup,   Ui().RatePopup,        Ui().FreeRewardPopup,
                                                Ui().PopupSaleNoAds, Ui().QuitSessionPopup, Ui().PausePopup};
    Ui().RemoveFromObject();
    // The removal gets a frame to take effect. The assert then makes sure that the events below
    // really meet no router.
    Player().RunFrames(1);
    ASSERT_EQ(PopupControl::Instance(), nullptr);

    using enum EventName;
    for (const EventName event : {SETTING, RATE_GAME, SHOW_NO_AD_SALE_POPUP, QUIT_SESSION}) Raise(event);
    Raise(FREE_REWARD, CurrencyType::Star);
    Raise(PAUSE_POPUP, true);
    for (const UIScreenBase* screen : screens) EXPECT_FALSE(screen->IsShowing()) << screen->Object().Name();
}

TEST_F(PopupControlTest, TheBattleComesOnBlackWithInputOffAndAReplayReplacesIt) {
    StartAsVeteran();
    Raise(EventName::NEW_GAME, 1);
    EXPECT_FALSE(IsInputOn()) << "already for another tap of the same frame";
    // The screens change places at the black moment. 0.15 s after the request the menu still
    // stands alone, at 0.25 s the battle is up behind a fully opaque image, and by 0.55 s the
    // player can tap again.
    Player().Wait(0.15);
    EXPECT_EQ(Stack(), "MainMenuScreen");
    Player().Wait(0.1);
    EXPECT_EQ(Stack(), "(MainMenuScreen) GameplayScreen");
    EXPECT_EQ(Ui()._transitionImage->Alpha(), 1);
    EXPECT_FALSE(IsInputOn());
    Player().Wait(0.3);
    EXPECT_TRUE(IsInputOn());

    Ui().ShowLose();
    // The replay takes the old battle off the stack at once but leaves the menu hidden under it,
    // so the menu does not flash up before the new battle arrives.
    Ui().LosePopup->OnClickbtnReplay();
    EXPECT_EQ(Stack(), "(MainMenuScreen)");
    Player().Wait(0.6);
    EXPECT_EQ(Stack(), "(MainMenuScreen) GameplayScreen");
    EXPECT_EQ(Run().level, 1);
}

TEST_F(PopupControlTest, AClearedTransitionNeverReachesItsBlackMoment) {
    StartAsVeteran();
    bool wasBlack = false;
    Ui().PlayTransition([&] { wasBlack = true; });
    Player().Wait(0.1);
    // 0.1 s is still ahead of the black moment, which the test above places between 0.15 and 0.25
    // s. The second that follows is longer than a transition, so a callback that had survived
    // would have run by then.
    Ui().ClearTransition();
    Player().Wait(1);
    EXPECT_FALSE(wasBlack);
    EXPECT_EQ(Ui()._transitionImage->Alpha(), 0);
}

TEST_F(PopupControlTest, OverlappingTransitionsBothRunAndTheFirstToEndGivesInputBack) {
    StartAsVeteran();
    int blackMoments = 0;
    Ui().PlayTransition([&] { ++blackMoments; });
    Player().Wait(0.1);
    // The second transition starts 0.1 s after the first. At 0.45 s both have had their black
    // moment and input is still off. At 0.55 s the first has ended and input is back, although the
    // second is still fading. At 0.85 s the image is clear.
    Ui().PlayTransition([&] { ++blackMoments; });
    Player().Wait(0.35);
    EXPECT_FALSE(IsInputOn());
    EXPECT_EQ(blackMoments, 2);
    Player().Wait(0.1);
    EXPECT_TRUE(IsInputOn());
    Player().Wait(0.3);
    EXPECT_EQ(Ui()._transitionImage->Alpha(), 0);
}

TEST_F(PopupControlTest, TheEndOfALevelSwitchesTheControlsOffOnlyWhenAnotherWillStart) {
    StartStandoff();
    // While the run does not allow the check for its end, the event must leave the controls alone.
    Run().isAllowCheckEndLevel = false;
    Raise(EventName::LEVEL_END, true);
    EXPECT_TRUE(IsUsable("btnPause"));

    Run().isAllowCheckEndLevel = true;
    Raise(EventName::LEVEL_END, true);
    EXPECT_FALSE(IsUsable("btnPause"));
    // The pause button is expected back once the next stage announces itself, so the wait is for
    // that caption and not for a fixed time.
    Player().WaitUntil("\"STAGE 2\"", 5);
    EXPECT_TRUE(IsUsable("btnPause"));
}

TEST_F(PopupControlTest, LeavingWithCrownsAsksFirstAndTheBattleStaysPausedThroughout) {
    StartStandoff();
    // Nobody falls in the standoff, so this sum stays exact and can be compared both in the popup
    // and in the save.
    Run().SetCrown(120);
    ASSERT_TRUE(Play("tap btnPause \n wait 0.3 \n tap btnHome \n wait 0.3"));
    EXPECT_EQ(Stack(), "(MainMenuScreen) GameplayScreen (PausePopup) QuitSessionPopup");
    EXPECT_EQ(TextOf("_rewardCrownTxt"), "120");
    EXPECT_TRUE(BehaviourBase::Gameplay().IsPaused());

    // Closing the question leads back to the pause popup and not to the battle, so the game must
    // stay paused until btnResume is tapped.
    ASSERT_TRUE(Play("tap QuitSessionPopup/_closeBtn \n wait 0.3"));
    EXPECT_TRUE(BehaviourBase::Gameplay().IsPaused());
    ASSERT_TRUE(Play("tap btnResume"));
    EXPECT_FALSE(BehaviourBase::Gameplay().IsPaused());

    ASSERT_TRUE(
        Play("tap btnPause \n wait 0.3 \n tap btnHome \n wait 0.3 \n tap _continueBtn \n until MainMenuScreen 1"));
    // Only the offer left for the main menu stands over it.
    EXPECT_EQ(Stack(), "MainMenuScreen PopupScaleStarterPack");
    EXPECT_EQ(Saved().currencyData.Crown(), 120);
}

TEST_F(PopupControlTest, ThePausePopupsReplayRestartsTheLevelUnpaused) {
    StartStandoff();
    ASSERT_TRUE(Play("tap btnPause \n wait 0.3"));
    Ui().PausePopup->OnClickbtnReplay();
    EXPECT_FALSE(BehaviourBase::Gameplay().IsPaused());
    // No frame runs between the click and this check, so the clock stands still. Equal times mean
    // that the level was started again within the click itself.
    EXPECT_EQ(Run().levelData->timeStart, Time::Now());
    // Pausing and resuming once more shows that the replay left no pause popup behind and that the
    // button still works.
    ASSERT_TRUE(Play("absent PausePopup \n tap btnPause \n wait 0.3 \n tap btnResume"));
    EXPECT_EQ(Stack(), "(MainMenuScreen) GameplayScreen");
}

TEST_F(PopupControlTest, LeavingARunAsksForAnInterstitialOnlyWhenOneIsDue) {
    struct Case {
        int episode;
        int level;
        bool isRatingLevel;
        bool isAdDue;
    };
    // The gateway lets every request through, so what shows is what the popups asked for.
    GiveServices(R"({"remoteConfig": {"interstitialAds_Interval": "0"}})");
    // The first three cases mark the limit: level 2 of episode 1 brings no ad, level 3 does, and
    // episode 2 brings one from its first level. The last two lie beyond that limit too, but the
    // rating takes the ad's place.
    for (const Case& c : {Case{1, 2, false, false}, Case{1, 3, false, true}, Case{2, 1, false, true},
                          Case{2, 4, true, false}, Case{1, 4, true, false}}) {
        for (const std::string_view leave : {"tap btnPause \n wait 0.3 \n tap btnHome", "tap LosePopup/_continueBtn"}) {
            SCOPED_TRACE(fmt::format("episode {} level {}: {}", c.episode, c.level, leave));
            // Both ways out of each case begin in a fresh session, so that no ad or popup from the
            // pass before is still on screen.
            _session.reset();
            StartAsVeteran(R"("levelProgressData": {"levelRecordDict": {"1": 8, "2": 4}},)");
            Player().Tap("_btnPlay");
            Player().Wait(0.6);
            // The numbers are put into a run that has already begun, which spares playing up to
            // that level.
            Run().episode = c.episode;
            Run().level = c.level;
            // A rating level needs both a new record and no rating so far. The other cases have a
            // rating of 5 and no record.
            Saved().rating = c.isRatingLevel ? 0 : 5;
            Saved().levelProgressData.isNewRecord = c.isRatingLevel;
            // The pause route opens its own popup by a tap, while the lose popup has to be brought
            // up by hand.
            if (leave.starts_with("tap Lose")) Ui().ShowLose();
            ASSERT_TRUE(Play(fmt::format("wait 0.3 \n {} \n wait 2", leave)));
            EXPECT_EQ(Player().IsVisible("Ad"), c.isAdDue);
            // The rating is asked for in place of the ad.
            EXPECT_EQ(Player().IsVisible("RatePopup"), c.isRatingLevel);
        }
    }
}

TEST_F(PopupControlTest, TheRewardDoublesTheCrownsOnceAndAFailedAdLeavesThePopup) {
    GiveServices(R"({"adFill": false})");
    StartStandoff();
    Ui().ShowLose();
    // Without crowns there is nothing to double, so the button must be off. The popup is shown
    // again below to take in the new sum.
    EXPECT_FALSE(IsUsable("_rewardBtn"));
    Run().SetCrown(150);
    Ui().ShowLose();
    ASSERT_TRUE(Play("wait 0.3 \n tap _rewardBtn \n until Toast 5 \n expect LosePopup"));
    EXPECT_TRUE(IsInputOn());
    EXPECT_EQ(Run().Crown(), 150);

    GiveServices("{}");
    // Starts over, so that the second half runs with the new services and without the first half's
    // popup and toast.
    _session.reset();
    StartStandoff();
    Run().SetCrown(150);
    Ui().ShowLose();
    ASSERT_TRUE(Play("wait 0.3 \n tap _rewardBtn \n until Ad/close 5 \n wait 3.1 \n tap Ad/close \n absent LosePopup"));
    // Input stays off after the ad, because the crowns are still being paid out and the way home
    // is under way.
    EXPECT_FALSE(IsInputOn());
    Player().WaitUntil("MainMenuScreen", 5);
    EXPECT_EQ(Saved().currencyData.Crown(), 300);
}

TEST_F(PopupControlTest, TheCollectEffectCountsUpByLandingsAndAlwaysCompletes) {
    struct Case {
        double from;
        double to;
        std::vector<std::string> texts;
    };
    StartAsVeteran();
    const CollectAnchor anchor = Ui().GetMenuStarCollectEffectPos();
    CurrencyCollectEffect& probe = Ui().GetCurrencyCollectEffect();
    // The last case relies on this limit: 1.2 million shared among 12 icons makes steps of 100K.
    ASSERT_EQ(probe.MaxCurrencyCount(), 12);
    // The probe served to read the limit. Each case below takes an effect of its own.
    probe.Object().Destroy();
    // More than there are icons: each icon brings an even share.
    const std::vector<std::string> many = {"100K", "200K", "300K", "400K", "500K", "600K",
                                           "700K", "800K", "900K", "1M",   "1.1M", "1.2M"};
    // From 100 to 102 two icons bring one each. A rise of 0.5, no change at all and a fall each
    // write a single text, the final value; 100.5 is shown as 100.
    for (const Case& c : {Case{100, 102, {"101", "102"}}, Case{100, 100.5, {"100"}}, Case{100, 100, {"100"}},
                          Case{100, 40, {"40"}}, Case{0, 1.2e6, many}}) {
        // An empty text marks that nothing has been written yet, and the loop below skips it.
        anchor.text->SetText("");
        int completions = 0;
        // The handle turns empty when the effect destroys itself, which ends the frame loop early
        // and is checked at the end.
        Handle<CurrencyCollectEffect> effect = &Ui().GetCurrencyCollectEffect();
        effect->SetData(anchor.rect, anchor.text, c.from, c.to, CurrencyType::Star, [&] { ++completions; });
        effect->Play();
        EXPECT_FALSE(IsInputOn());

        std::vector<std::string> texts;
        // Short frames, so that two landings never fall into one.
        for (int frame = 0; frame < 1000 && effect; ++frame) {
            Player().GetApp().Frame(0.005f);
            const std::string& text = anchor.text->GetText();
            if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(IsInputOn());
        EXPECT_FALSE(effect);
    }
}

TEST_F(PopupControlTest, EachLandingChimesOnlyWithSoundOnAndTheSwitchHushesAChime) {
    StartAsVeteran();
    for (const bool isOn : {false, true}) {
        SCOPED_TRACE(isOn);
        Saved().audioSetting.isSFXOn = isOn;
        const CollectAnchor anchor = Ui().GetMenuDiamondCollectEffectPos();
        Handle<CurrencyCollectEffect> effect = &Ui().GetCurrencyCollectEffect();
        effect->SetData(anchor.rect, anchor.text, 0, 3, CurrencyType::Gem);
        effect->Play();

        std::set<const AudioSource*> chimed;
        bool isHushed = false;
        for (int frame = 0; frame < 600 && effect; ++frame) {
            Player().GetApp().Frame(0.005f);
            for (const AudioSource* source : effect->_soundEffects) {
                // The set takes a source once, however many frames its play id lasts, so three
                // landings must use three different sources.
                if (source->PlayId() != 0) chimed.insert(source);
            }
            if (!isHushed && !chimed.empty()) {
                // Raised at the first chime, the switch must pause the sound under way. The loop
                // then goes on, to see the later landings start theirs as well.
                Raise(EventName::SET_AUDIO_SFX, true);
                EXPECT_TRUE((*chimed.begin())->IsPaused());
                isHushed = true;
            }
        }
        EXPECT_EQ(chimed.size(), isOn ? 3 : 0);
    }
}

}  // namespace

}  // namespace Game
