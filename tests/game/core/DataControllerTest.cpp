/*
 * Drives a DataController with game events and checks what it leaves in the current run, the
 * player data, the save on disk and the analytics journal. The fixture starts the analytics and
 * lets three seconds pass before a test begins. Tests then raise events or edit the player data
 * and question the controller. Run and player data live on through a test, so its steps build on
 * each other and their order matters.
 */
#include <gmock/gmock.h>

#include "game/monetization/RemoteConfigData.h"
#include "game/monetization/iap/IAPConfig.h"
#include "sdk/analytics/ZbFirebase.h"
#include "tests/game/core/CoreTest.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DataControllerTest : public CoreTest {
protected:
    DataControllerTest() {
        Zorbe::ZbFirebase::Init();
        RunSeconds(3);
    }

    /// The lines of the analytics journal that contain the text.
    Texts Reports(std::string_view text) const {
        // The journal is read afresh at each call and covers the whole test so far, so a check on
        // its exact lines also proves that nothing was reported twice.
        std::istringstream journal(Files::Read(_dataFolder.Path() / "analytics.jsonl").value_or(""));
        Texts lines;
        for (std::string line; std::getline(journal, line);) {
            if (line.find(text) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }
    int RatingOnDisk() const {
        // A new Preferences object reads the folder, so a rating that was changed only in memory
        // does not show. Without a save the result is -1, which no test sets.
        const std::string save = Preferences(_dataFolder.Path()).GetString("PLAYER_DATA", R"({"rating": -1})");
        return JsonValue::Parse(save).At("rating").AsInt();
    }
    static void StartLevel(int level) {
        CurrentRun().level = level;
        Raise(EventName::START_LEVEL, level);
        Data().CheckHighScore();
    }
};

TEST_F(DataControllerTest, ANewGameStartsOverAndTheTestEpisodeNeverEnds) {
    using enum EntityUnitType;
    // The helper sets a factor of 20 and a level of 2, which makes the 40 of money that the second
    // run starts with.
    SetWorkshop(WorkshopUpgrade::StartCash, 40);
    Raise(EventName::NEW_GAME, 0);
    EXPECT_FALSE(CurrentRun().isAllowCheckEndLevel);
    EXPECT_EQ(CurrentRun().upgradeData.GetUnlocekedTypes(), (std::vector{A2_Bow, A3_Blade, A4_Wizard, A5_Healer}));

    // These leftovers must not survive the next NEW_GAME: money goes back to 40, crowns to 0, and
    // the forced speed of 4, which wins over the player's 2, is dropped.
    CurrentRun().SetCrown(9);
    CurrentRun().SetMoney(1);
    CurrentRun().forceGameSpeed = 4;
    Player().gameSettingData.SetGameSpeedScale(2);
    EXPECT_EQ(Data().GetGameSpeed(), 4);
    Raise(EventName::NEW_GAME, 2);
    EXPECT_EQ(std::tuple(CurrentRun().episode, CurrentRun().Money(), CurrentRun().Crown()), std::tuple(2, 40, 0));
    EXPECT_TRUE(CurrentRun().isAllowCheckEndLevel);
    EXPECT_EQ(CurrentRun().upgradeData.GetUnlockedUnitCount(), 0);
    EXPECT_EQ(Data().GetGameSpeed(), 2);
    EXPECT_EQ(Player().sessionRounds, 2);
}

TEST_F(DataControllerTest, AtTheCapATypeIsUnlockedWithoutAUnit) {
    EventLog spawns{EventName::SPAWN_ALLY};
    CurrentRun().SetAllyCount(Configs().MaxAllyUnit());
    Raise(EventName::UNLOCK_NEWUNIT, EntityUnitType::A2_Bow);
    EXPECT_EQ(CurrentRun().upgradeData.GetUnlockedUnitCount(), 1);
    EXPECT_EQ(spawns.Take(), Texts{});
}

TEST_F(DataControllerTest, ReportsEachLevelOnce) {
    Raise(EventName::NEW_GAME, 2);
    StartLevel(1);
    RunSeconds(2);
    // The win closes level 1, so the second LEVEL_END and the MAIN_MENU add no line. Level 2 is
    // still open when the menu comes, which gives a single line with both _surrender and _lose.
    // The last MAIN_MENU finds nothing to close.
    Raise(EventName::LEVEL_END, true);
    Raise(EventName::LEVEL_END, false);
    Raise(EventName::MAIN_MENU);
    StartLevel(2);
    Raise(EventName::MAIN_MENU);
    Raise(EventName::MAIN_MENU);
    EXPECT_THAT(Reports("level_track"),
                ElementsAre(HasSubstr("_start"), AllOf(HasSubstr("_win"), HasSubstr(R"("duration":"2")")),
                            HasSubstr("_start"), AllOf(HasSubstr("_surrender"), HasSubstr("_lose"))));
    EXPECT_THAT(Reports("star_track"), ElementsAre(HasSubstr("chap_2_lv_1"), HasSubstr("chap_2_lv_2")));
}

TEST_F(DataControllerTest, KeepsRecordsAndBanksAWonEpisode) {
    const int lastLevel = Configs().GetEpisodeData(1).GetLevelCount();
    // The last level comes first and sets the record, so the later start of level 1 is no record
    // and adds no second highest_level line.
    StartLevel(lastLevel);
    EXPECT_TRUE(Player().levelProgressData.isNewRecord);
    EXPECT_TRUE(Data().IsLastEpisodeLevel());
    StartLevel(1);
    EXPECT_FALSE(Player().levelProgressData.isNewRecord);
    EXPECT_FALSE(Data().IsLastEpisodeLevel());
    EXPECT_THAT(Reports("highest_level"), ElementsAre(HasSubstr(fmt::format("\"{}\"", lastLevel))));

    Player().currencyData.AddCrown(5, false);
    // The player holds 5 and the run 7.5, so the win makes 12.5 while the run keeps its own
    // amount. The journal gets the whole number 12.
    CurrentRun().SetCrown(7.5);
    Raise(EventName::WIN_EPISODE);
    Raise(EventName::UNLOCK_EPISODE, 2);
    EXPECT_EQ(std::pair(Player().currencyData.Crown(), CurrentRun().Crown()),
              std::pair(BigNumber(12.5), BigNumber(7.5)));
    EXPECT_EQ(Player().levelProgressData.episodeUnlocked, 2);
    EXPECT_EQ(Player().levelProgressData.acitveEpisode, 2);
    EXPECT_THAT(Reports("soft_currency_current"), ElementsAre(HasSubstr("\"12\"")));
    EXPECT_THAT(Reports("unlock_chapter"), ElementsAre(HasSubstr("\"2\"")));
}

TEST_F(DataControllerTest, SavesAtTheMainMenuOnAPauseAndWhenItGoes) {
    Player().rating = 1;
    Raise(EventName::MAIN_MENU);
    EXPECT_EQ(RatingOnDisk(), 1);
    Player().rating = 2;
    // Going into the background saves the 2. Coming back does not save, so the 3 stays in memory
    // until the controller is destroyed.
    App().SetPaused(PauseReason::Background, true);
    Player().rating = 3;
    App().SetPaused(PauseReason::Background, false);
    EXPECT_EQ(RatingOnDisk(), 2);
    Data().Object().Destroy();
    RunFrames(1);
    EXPECT_EQ(RatingOnDisk(), 3);
    EXPECT_EQ(DataController::Instance(), nullptr);
}

TEST_F(DataControllerTest, AsksForARatingOrOffersTheEpicPackAtTheStart) {
    struct Case {
        int days, todaySession, rating;
        bool asks, offers;
    };
    const Case cases[] = {{0, 1, 0, false, false},
                          {0, 3, 0, true, false},
                          {2, 1, 4, true, false},
                          {2, 3, 0, false, true},
                          {2, 1, 5, false, true}};
    for (const Case& launch : cases) {
        SCOPED_TRACE(&launch - cases);
        Player() = {};
        Player().daysSinceFirstInstall = launch.days;
        Player().todaySession = launch.todaySession;
        Player().rating = launch.rating;
        EXPECT_EQ(Data().CanShowRateOnStart(), launch.asks);
        EXPECT_EQ(Data().CanShowPopupEpicPack(), launch.offers);
        // Asking uses the offer up, so the second answer is false even where the first was true.
        // The empty player data at the top of the loop keeps this from reaching the next row.
        EXPECT_FALSE(Data().CanShowPopupEpicPack());
    }
    Player().IAPSavedData = {.perchasedNonConsumable = {"epic_pack"}};
    EXPECT_FALSE(Data().CanShowPopupEpicPack());
}

TEST_F(DataControllerTest, PicksTheOfferForTheWayBack) {
    struct Case {
        int rounds, todaySession;
        bool usedSpeedUp;
        Texts owned;
        SaleCategory offer;
    };
    using enum SaleCategory;
    // Three rounds bring the starter pack, or the speed offer if that pack is owned. Four rounds
    // bring the combo, but an owned remove_ad leaves just the speed offer, and owning both the
    // combo and the speed leaves nothing.
    const Case cases[] = {
        {2, 2, true, {}, NONE},
        {3, 2, true, {}, STARTER_PACK},
        {3, 2, true, {"starter_pack"}, SPEED_FOREVER},
        {4, 1, false, {}, NONE},
        {4, 2, true, {"remove_ad"}, SPEED_FOREVER},
        {4, 2, true, {"combo_no_ad", "speed_forever"}, NONE},
        {4, 2, true, {}, COMBO_NO_ADS},
    };
    Data().LoadData();
    for (const Case& visit : cases) {
        Player().sessionRounds = visit.rounds;
        Player().todaySession = visit.todaySession;
        Player().IAPSavedData.perchasedNonConsumable = visit.owned;
        CurrentRun().isUsedSpeedUp = visit.usedSpeedUp;
        EXPECT_EQ(Data().GetIAPCatagoryPopupOnBackMainMenu(), visit.offer) << &visit - cases;
    }

    StartLevel(RemoteConfigData::LevelShowRate() - 1);
    EXPECT_FALSE(Data().IsLevelShowRate());
    StartLevel(RemoteConfigData::LevelShowRate());
    // The values of the last row still stand, so the combo would be due. At this level the rating
    // goes first and holds it back until isFirstRated is set.
    EXPECT_EQ(Data().GetIAPCatagoryPopupOnBackMainMenu(), NONE);
    Player().levelProgressData.isFirstRated = true;
    EXPECT_EQ(Data().GetIAPCatagoryPopupOnBackMainMenu(), COMBO_NO_ADS);
}

TEST_F(DataControllerTest, KnowsWhenAdsMayShowAndFreeRewardsAreLeft) {
    StartLevel(RemoteConfigData::FirstShowAdLevel() - 1);
    EXPECT_FALSE(Data().IsLevelShowAd());
    StartLevel(RemoteConfigData::FirstShowAdLevel());
    EXPECT_TRUE(Data().IsLevelShowAd());
    // FirstShowAdLevel has been reached by now, yet a level below MinShowAdLevel stays without
    // ads.
    StartLevel(RemoteConfigData::MinShowAdLevel() - 1);
    EXPECT_FALSE(Data().IsLevelShowAd());

    EXPECT_TRUE(Data().IsFreeRewardAvailable());
    // A count equal to the pack's ads does not end the free rewards yet; the AddClick after it
    // does.
    Player().adData.adWatchedCounts["gem_free"] = Configs().IAPConfig->GetPackData("gem_free")->ads;
    EXPECT_TRUE(Data().IsFreeRewardAvailable());
    Player().adData.AddClick("gem_free");
    EXPECT_FALSE(Data().IsFreeRewardAvailable());
}

}  // namespace
}  // namespace Testing
