/*
 * Runs the whole game from launch and watches the loading screen, the saved progress and the
 * recovery of damaged saves. A test first prepares services, save or files, because the launch
 * reads them, then starts the game and drives it with waits and short scripts. Results are read
 * from the screen, from the state the game reports and from the files it leaves behind.
 */
#include <gmock/gmock.h>

#include "game/core/Core.h"
#include "game/core/startup/LoadingController.h"
#include "tests/support/GameTest.h"

namespace Testing {
namespace {

using namespace Game;
using namespace std::chrono;

class StartUpTest : public GameTest {
protected:
    static constexpr std::string_view kReturningPlayer = R"({"isUpgradeScreenUnlocked": true, "rating": 5})";

    // stoi reads the leading digits and ignores what follows them.
    int PercentShown() { return std::stoi(TextOf("_loadingBar/_progressTxt")); }
    // The result is the time since the launch, not since this call.
    double SecondsUntilTheScreenLifts() {
        Player().WaitFor([this] { return !Player().IsVisible("_loadingBar"); });
        return Player().Elapsed();
    }
    int Saved(std::string_view member) { return State().At("player").At(member).AsInt(); }
};

TEST_F(StartUpTest, TheLoadingScreenRunsItsStagesOverTheGameScene) {
    Launch();
    // The waits add up to 1.75, 3.45 and 3.95 seconds. The game scene is loaded by the first of
    // them, yet the screen stays up until about 4.5.
    Player().Wait(1.75);
    EXPECT_NEAR(PercentShown(), 31, 1);
    EXPECT_TRUE(LoadingController::IsSceneLoaded());
    Player().Wait(1.7);
    EXPECT_NEAR(PercentShown(), 61, 1);
    Player().Wait(0.5);
    EXPECT_EQ(PercentShown(), 100);
    EXPECT_NEAR(SecondsUntilTheScreenLifts(), 4.5, 0.1);

    EXPECT_TRUE(Play("wait 0.1 \n expect Banner \n expect GameplayScreen"));
    // The pattern excludes a closing brace, so the duration has to belong to the same event as the
    // name.
    EXPECT_THAT(ReadFile("analytics.jsonl"), testing::ContainsRegex(R"(loading_screen[^}]*"duration":"4\.[45])"));
}

TEST_F(StartUpTest, ItGivesUpOnSdksThatDoNotStart) {
    GiveServices(R"({"analyticsStarts": false})");
    Launch();
    Player().RunFrames(1);
    // Without analytics the screen stays about 6 seconds longer than in a normal start, then the
    // game goes on regardless.
    EXPECT_NEAR(SecondsUntilTheScreenLifts(), 10.5, 0.1);
    TestLog().TakeError("analytics service could not start");
}

TEST_F(StartUpTest, TheBarHasASecondStageForASlowGameScene) {
    Launch();
    // The controller exists only after the launch, so its first stage is shortened here; the loop
    // then runs past those 0.5 seconds.
    SceneObject::FindByName("LoadingController")->Get<LoadingController>()->_loadingTime = 0.5f;
    // Asking for the scene anew in each frame keeps it loading.
    while (Player().Elapsed() < 0.55) {
        Player().RunFrames(1);
        App().LoadSceneAsync(LoadingController::kGameSceneIndex);
    }
    EXPECT_FALSE(LoadingController::IsSceneLoaded());
    Player().Wait(0.3);
    EXPECT_TRUE(LoadingController::IsSceneLoaded());
    EXPECT_GT(PercentShown(), 85);
}

TEST_F(StartUpTest, AnOwnerOfNoAdsGetsNoBanner) {
    GiveSave(R"({"IAPSavedData": {"perchasedNonConsumable": ["remove_ad"]}})");
    Start();
    EXPECT_TRUE(Play("wait 2 \n absent Banner"));
}

TEST_F(StartUpTest, ProgressSurvivesAQuitAndACrashAfterAPause) {
    GiveSave(kReturningPlayer);
    Start();
    BehaviourBase::PlayerData().currencyData.AddDiamond(7, false);
    ASSERT_TRUE(Play("quit"));

    Start();
    BehaviourBase::PlayerData().currencyData.AddDiamond(30, false);
    // A crash gives no chance to save, so the 30 diamonds can only survive through the save made
    // at the pause.
    ASSERT_TRUE(Play("pause \n crash"));

    Start();
    // 7 from the run that quit and 30 from the one that crashed.
    EXPECT_EQ(BehaviourBase::PlayerData().currencyData.Diamond(), 37);
    EXPECT_EQ(Saved("session"), 3);
}

TEST_F(StartUpTest, CountsLaunchesAndDaysAcrossNewYear) {
    _options.date = 2025y / December / 30;
    // Days since the previous launch, then the expected launches today and days since the install.
    // The launches fall on 30 December twice, 31 December once and 2 January twice.
    const std::array<int, 3> launches[] = {{0, 1, 0}, {0, 2, 0}, {1, 1, 1}, {2, 1, 3}, {0, 2, 3}};
    for (const auto& [daysLater, today, sinceInstall] : launches) {
        Relaunch(daysLater);
        EXPECT_EQ(Saved("todaySession"), today);
        EXPECT_EQ(Saved("daysSinceFirstInstall"), sinceInstall);
    }
    EXPECT_EQ(Saved("session"), 5);
}

TEST_F(StartUpTest, ASaveThatDoesNotFitTheGameStillPlays) {
    GiveSave(R"({"isUpgradeScreenUnlocked": true, "isCardScreenUnlocked": true, "rating": 5, "adData": null,
                 "workShopDatas": {"attackPanelData": {"_groupUnlocked": 99}, "workshopUpgradeLevels": {"Luck": 3}},
                 "cardsSaveData": {"openedSlot": 99, "acitveCards": [17, 0, 0, 500], "cardUnlocked": {"Inferno": {}}},
                 "levelProgressData": {"episodeUnlocked": 5000, "acitveEpisode": 5000}})");
    Start();
    // Opens each tab before the battle, so that the screens for cards, upgrades and episodes all
    // have to cope with the odd values.
    EXPECT_TRUE(Play(R"(tap NavBar/CARDS
                        wait 1
                        tap NavBar/UPGRADE
                        wait 1
                        tap NavBar/BATTLE
                        wait 1
                        tap _btnPlay
                        until GameplayScreen 2
                        wait 2)"));
    EXPECT_EQ(State().At("episode").AsInt(), 5000);
}

TEST_F(StartUpTest, ADamagedSaveGivesWayToTheLastGoodCopyWithAToast) {
    const std::string goodCopy = JsonValue::Object({{"PLAYER_DATA", R"({"session": 8})"}}).Text();
    // In the first pair prefs.json is valid and only the player text inside it is cut; in the
    // second the file itself is cut. What is set aside differs accordingly.
    const std::pair<const char*, const char*> damages[] = {
        {R"({"PLAYER_DATA": "{\"session\": 9, \"ra"})", "PLAYER_DATA.unreadable"},
        {R"({"PLAYER_DATA": "{\"session\": 9, \"ra)", "prefs.json.unreadable"},
    };
    for (const auto& [prefs, keptAs] : damages) {
        // Both files are written anew for each case, since the run before has used them.
        GiveFile("prefs.json", prefs);
        GiveFile("prefs.json.bak", goodCopy);
        Launch();
        Player().Wait(0.5);
        EXPECT_TRUE(TestLog().TakeError(""));
        EXPECT_TRUE(Player().IsVisible("Toast"));
        // The good copy holds 8 and this launch adds one. The damaged text's 9 would have become
        // 10.
        EXPECT_EQ(Saved("session"), 9);
        Player().Quit();
        EXPECT_THAT(ReadFile(keptAs), testing::EndsWith("\"ra"));
    }
}

}  // namespace
}  // namespace Testing
