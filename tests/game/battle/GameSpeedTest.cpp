/*
 * Checks the factor that speeds up a battle, both the one lent for a time by watching an ad and
 * the one owned for good. The tests drive the game through its buttons and events, then compare
 * the running time scale with the factor and the remaining duration in the saved settings. A
 * battle has to be on screen before the ad can be watched, so NewGame and a short wait come first.
 */
#include "tests/game/battle/BattleTest.h"
#include "tests/support/AnalyticsReader.h"

namespace Game {
namespace {

class GameSpeedTest : public BattleTest {
protected:
    void SetUp() override {
        StartPlain();
        MakeDummy(A1_Spear);
        MakeDummy(E1_Warrior);
        Configs()._tempSpeedScale = 1.5f;
        Configs()._tempSpeedScaleDuration = 70;
    }

    void StartBoostedBattle() {
        NewGame();
        Wait(2);
        WatchAd();
    }
    void WatchAd() {
        // A failed ASSERT leaves only this helper, so the test that called it carries on.
        ASSERT_TRUE(Play("tap _watchAdButton \n until Ad/close 10 \n wait 0.5 \n tap Ad/close \n wait 0.5"));
    }
    int BoostsRecorded() const {
        return std::ssize(Testing::AnalyticsReader(_dataFolder.Path()).Take({"booster_track"}));
    }

    static void OwnSpeedForever() {
        Saved().IAPSavedData.AddPerchasedNonConsumable("speed_forever");
        Saved().gameSettingData.SetGameSpeedScale(2);
    }
};

TEST_F(GameSpeedTest, AnAdBuysABoostThatCanBeSwitchedHoldsForAPauseAndRunsOut) {
    StartBoostedBattle();
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_TRUE(Run().isUsedSpeedUp);
    // The boost lasts 70 seconds, which would read 1m 10s, so a single digit of seconds shows that
    // the countdown is running.
    EXPECT_THAT(TextOf("_txtTimeRemaining"), testing::MatchesRegex("1m [0-9]s"));
    ASSERT_TRUE(Play("tap _activeButton \n expect \"x1\" \n tap _activeButton \n expect \"x1.5\""));

    Raise(EventName::PAUSE_POPUP, true);
    // Read after the pause was raised, so any countdown during the next five seconds would show as
    // a difference.
    const int left = Saved().gameSettingData.speedUpDuration;
    Wait(5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Saved().gameSettingData.speedUpDuration, left);

    Raise(EventName::BACK_TO_PRRVIOUS_STATE);
    // Stops about 2 seconds short of the end, so the boost still holds here and the next step has
    // 5 seconds to see it expire.
    Wait(left - 2);
    EXPECT_EQ(Time::Scale(), 1.5f);
    ASSERT_TRUE(Play("until _watchAdButton 5"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Saved().gameSettingData.GameSpeedScale(), 1);
}

TEST_F(GameSpeedTest, OnlyASpeedAboveOneIsRecordedAsABoostUsed) {
    NewGame();
    Wait(2);
    EXPECT_FALSE(Run().isUsedSpeedUp) << "Showing the battle asks for speed 1";

    WatchAd();
    KillSide(false);
    ASSERT_TRUE(Player().WaitFor([] { return Run().level == 2; }));
    ASSERT_FALSE(Run().levelData->isUseBooster);
    // Counted after the ad, so that only the tap down to speed 1 can change it.
    const int recorded = BoostsRecorded();
    ASSERT_TRUE(Play("tap _activeButton \n expect \"x1\""));
    EXPECT_FALSE(Run().levelData->isUseBooster);
    EXPECT_EQ(BoostsRecorded(), recorded);
}

TEST_F(GameSpeedTest, TheEndOfABoostLeavesAPermanentFactorAlone) {
    StartBoostedBattle();
    OwnSpeedForever();
    ASSERT_TRUE(Play("until _perminateButton 80"));
    EXPECT_EQ(Saved().gameSettingData.GameSpeedScale(), 2);
    EXPECT_GT(Time::Scale(), 1);
}

TEST_F(GameSpeedTest, AnOfferThatIsStillOnScreenDoesNotReplaceAPermanentFactor) {
    NewGame();
    Wait(2);
    OwnSpeedForever();
    // The purchase was written straight into the save while the ad button was already showing, so
    // the ad can still be watched.
    ASSERT_TRUE(Play("tap _watchAdButton \n until Ad/close 10 \n tap Ad/close \n wait 0.5 \n expect _perminateButton"));
    EXPECT_EQ(Saved().gameSettingData.GameSpeedScale(), 2);
    EXPECT_EQ(Saved().gameSettingData.speedUpDuration, 0);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(GameSpeedTest, ThePermanentFactorHoldsInBattleAndNowhereElse) {
    OwnSpeedForever();
    NewGame();
    ASSERT_TRUE(Play("wait 2 \n expect _perminateButton \n absent _watchAdButton"));
    EXPECT_EQ(Time::Scale(), 2);
    Raise(EventName::MAIN_MENU);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Game
