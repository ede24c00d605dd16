/*
 * Checks how the player's save is read, repaired and written back, and how its records count. Most
 * tests put a JSON text into the preferences under PLAYER_DATA and let the holder load it, then
 * look at the resulting player; loading also counts the launch and compares its date with that of
 * the last login. The expectations on damaged or odd input show which values are bounded, which
 * are dropped and which are kept. The last test works on the record types directly, without a
 * save.
 */
#include <gmock/gmock.h>

#include "engine/base/json/Json.h"
#include "tests/game/core/CoreTest.h"

namespace Testing {
namespace {

using namespace std::chrono;

/// Every member set, in the stored order. `Power` and `MaxUnit` are the only upgrades above level 0.
std::string FullSave() {
    std::string levels;
    // The round trip compares text, so every upgrade has to be listed, in enum order, with a comma
    // before each entry except the first.
    for (const WorkshopUpgrade upgrade : EnumValues<WorkshopUpgrade>()) {
        const bool isBought = upgrade == WorkshopUpgrade::Power || upgrade == WorkshopUpgrade::MaxUnit;
        levels += fmt::format(R"({}"{}":{})", levels.empty() ? "" : ",", EnumName(upgrade), isBought ? 1 : 0);
    }
    // Several values are chosen to catch a lossy round trip: a diamond count far beyond 64 bits, a
    // mantissa of 25.0 that must not be normalised, an exponent of 400 that no double can hold,
    // and dictionaries whose keys are not sorted. Many values appear twice, once under the
    // underscored name and once under the plain one, and both must be written.
    return R"({"session":4,"todaySession":2,"sessionRounds":1,"lastLogin":638772048000000000,"daysSinceFirstInstall":3,)"
           R"("isUpgradeScreenUnlocked":true,"isCardScreenUnlocked":false,"isIngameTutorialShowed":true,)"
           R"("currencyData":{"_diamond":1234567890123456789012345678901234567890,"lastDiamond":5,)"
           R"("_crown":{"mantissa":1.5,"exponent":3,"Mantissa":1.5,"Exponent":3},)"
           R"("lastCrown":{"mantissa":25.0,"exponent":400,"Mantissa":25.0,"Exponent":400},"_crownMultiplier":1.1,)"
           R"("Diamond":1234567890123456789012345678901234567890,)"
           R"("Crown":{"mantissa":1.5,"exponent":3,"Mantissa":1.5,"Exponent":3},"CrownMultiplier":1.1},)"
           R"("workShopDatas":{"attackPanelData":{"_groupUnlocked":2,"GroupUnlocked":2},)"
           R"("defensePanelData":{"_groupUnlocked":1,"GroupUnlocked":1},)"
           R"("utilsPanelData":{"_groupUnlocked":0,"GroupUnlocked":0},"workshopUpgradeLevels":{)" +
           levels +
           R"(}},"gameSettingData":{"_gameSpeedScale":1.0,"speedUpDuration":90,"GameSpeedScale":1.0},)"
           R"("cardsSaveData":{"openedSlot":2,"cardUnlocked":{"Cash":{"level":1,"amountLevel":0,"cardID":5},)"
           R"("Power":{"level":0,"amountLevel":1,"cardID":0}},"acitveCards":[5,0]},)"
           R"("levelProgressData":{"episodeUnlocked":2,"acitveEpisode":1,"levelRecordDict":{"2":4,"1":20},)"
           R"("isFirstRated":true,"isNewRecord":false,"isFirstTimePassed":false},)"
           R"("IAPSavedData":{"purchasedCount":1,"totalPurchasedValue":3.99,"hasShowedEpicPackedForToday":true,)"
           R"("perchasedNonConsumable":["remove_ad"]},"adData":{"adWatchedCounts":{"gem_free":2}},)"
           R"("audioSetting":{"isSFXOn":false,"isBGMOn":true},"rating":4})";
}

class PlayerDataTest : public CoreTest {
protected:
    // The save goes through the preferences, so LoadData takes the same way as at a launch,
    // including its count of the session and the day.
    static void Load(std::string_view save) {
        App().Prefs().SetString("PLAYER_DATA", save);
        Holder().LoadData();
    }
    /// Loads `FullSave` as if it had been written at one local time and were read at another.
    void LoadAcross(sys_seconds written, sys_seconds read) {
        // The times given are local. Subtracting -7 hours gives the UTC start, so local midnight
        // is 07:00 UTC, and a comparison of UTC dates would fail the cases around midnight.
        constexpr hours kZone(-7);
        Relaunch({.startTime = written - kZone, .utcOffset = kZone});
        JsonValue save = JsonValue::Parse(FullSave());
        // A new PlayerData carries the current time as its lastLogin, which gives the stamp in the
        // stored format for the written time.
        save.Set("lastLogin", PlayerData().lastLogin);
        // The save is held in a local variable, so it outlives this second launch and is loaded
        // under the later clock.
        Relaunch({.startTime = read - kZone, .utcOffset = kZone});
        Load(save.Text());
    }
};

TEST_F(PlayerDataTest, WritesBackExactlyWhatItRead) {
    // Listening starts before the parse, because reading the currencies itself raises one change
    // event for each of them.
    EventLog events{EventName::DIAMOND_CHANGE, EventName::PERMINENT_CROWN_CHANGE};
    const auto player = FromJsonText<PlayerData>(FullSave());
    EXPECT_EQ(ToJson(player).Text(), FullSave());
    EXPECT_EQ(player.currencyData.Crown(), 1500);
    EXPECT_EQ(events.Take(), (Texts{"DIAMOND_CHANGE False", "PERMINENT_CROWN_CHANGE False"}));

    Relaunch({.startTime = sys_days(2025y / March / 10) + 12h});
    // The stamp counts steps of 100 nanoseconds from the start of year 1: divided by
    // 864,000,000,000 a day it gives 739319.5 days, which is noon on 10 March 2025.
    EXPECT_EQ(PlayerData().lastLogin, 638772048000000000);
}

TEST_F(PlayerDataTest, IgnoresWhatItDoesNotKnowAndDefaultsWhatIsMissing) {
    Load(R"({"future": [1], "currencyData": {"_diamond": 1, "Diamond": 2,
             "_crown": {"mantissa": 1.5, "exponent": 3, "Mantissa": 9, "Exponent": 9}},
             "gameSettingData": {"GameSpeedScale": 3},
             "workShopDatas": {"utilsPanelData": {"GroupUnlocked": 2}, "workshopUpgradeLevels": {"12": 1}}})");
    // Of the two names for the diamonds the plain one decides here, 2 over 1. For the crowns the
    // lower-case pair decides, 1.5 * 10^3 = 1500, and the plain speed scale and group count have
    // no effect when they stand alone.
    EXPECT_EQ(Player().currencyData.Diamond(), 2);
    EXPECT_EQ(Player().currencyData.Crown(), 1500);
    EXPECT_EQ(Player().gameSettingData.GameSpeedScale(), 1);
    EXPECT_EQ(Player().workShopDatas.utilsPanelData.GroupUnlocked(), 0);
    // A key may be the upgrade's number instead of its name; 12 is Health. The upgrades that the
    // save leaves out are filled in, which makes 31.
    EXPECT_EQ(Player().workShopDatas.GetWorkshopUpgradeLevel(WorkshopUpgrade::Health), 1);
    EXPECT_EQ(Player().workShopDatas.workshopUpgradeLevels.size(), 31u);
    EXPECT_TRUE(Player().audioSetting.isSFXOn);
    // The missing session counts as 0, and this load makes it 1.
    EXPECT_EQ(Player().session, 1);
    EXPECT_EQ(Holder().DelayShowPopupIAP(), 2);
}

TEST_F(PlayerDataTest, AnyOtherDateIsANewDay) {
    struct Case {
        sys_seconds written, read;
        bool isNewDay;
        int daysAdded;
    };
    // A day changes with the local date and not after 24 hours: one minute across midnight is
    // enough, while 23:59 hours within one date are not. The fourth case has the same day and
    // month a year apart. In the last the clock has gone back, which is a new day but adds none to
    // the days since the install.
    const Case cases[] = {
        {sys_days(2025y / 3 / 10), sys_days(2025y / 3 / 10) + 23h + 59min, false, 0},
        {sys_days(2025y / 3 / 10) + 23h + 59min, sys_days(2025y / 3 / 11), true, 1},
        {sys_days(2024y / 12 / 31), sys_days(2025y / 1 / 2), true, 2},
        {sys_days(2025y / 3 / 10), sys_days(2026y / 3 / 10), true, 365},
        {sys_days(2025y / 3 / 10), sys_days(2025y / 3 / 1), true, 0},
    };
    for (const Case& launch : cases) {
        SCOPED_TRACE(&launch - cases);
        LoadAcross(launch.written, launch.read);
        EXPECT_EQ(Player().session, 5);
        EXPECT_EQ(Player().sessionRounds, 0);
        EXPECT_EQ(Player().lastLogin, PlayerData().lastLogin);
        EXPECT_EQ(Player().daysSinceFirstInstall, 3 + launch.daysAdded);
        EXPECT_EQ(Player().todaySession, launch.isNewDay ? 1 : 3);
        EXPECT_EQ(Player().adData.adWatchedCounts.empty(), launch.isNewDay);
        // The save says true, so the flag must survive within a day and be cleared on a new one.
        EXPECT_NE(Player().IAPSavedData.hasShowedEpicPackedForToday, launch.isNewDay);
        EXPECT_EQ(Holder().DelayShowPopupIAP(), 1);
    }
}

TEST_F(PlayerDataTest, AnUnreadableSaveIsKeptAsideAndNothingOfItIsUsed) {
    // Cut short, a member of the wrong type, and two valid JSON texts that are not objects.
    const std::string texts[] = {R"({"rating": 4, "session": )", R"({"rating": 4, "session": "many"})", "[]", "null"};
    for (const std::string& text : texts) {
        Load(text);
        EXPECT_TRUE(TestLog().TakeError("cannot be read")) << text;
        // The first two texts name a rating of 4 before the faulty place, so 0 shows that no
        // half-read player is kept.
        EXPECT_EQ(Player().rating, 0);
        EXPECT_EQ(Player().session, 1);
    }
    // Saving the fresh player must not remove or overwrite the texts set aside.
    Holder().SaveData();

    Texts keptAside;
    for (const auto& file : std::filesystem::directory_iterator(_dataFolder.Path())) {
        // Four texts in one folder need four file names, so only the common beginning is compared.
        // Directory order is unspecified, hence the unordered match below.
        if (file.path().filename().string().starts_with("PLAYER_DATA.unreadable"))
            keptAside.push_back(*Files::Read(file));
    }
    EXPECT_THAT(keptAside, testing::UnorderedElementsAreArray(texts));
}

TEST_F(PlayerDataTest, WhatDoesNotFitTheGameIsPassedOverOrBounded) {
    Load(R"({"session": 2147483647, "rating": 9, "currencyData": {"_diamond": 77, "_crownMultiplier": 0},
             "audioSetting": null, "gameSettingData": {"_gameSpeedScale": -1, "speedUpDuration": -5},
             "workShopDatas": {"attackPanelData": {"_groupUnlocked": 99}, "defensePanelData": {"_groupUnlocked": -1},
                               "workshopUpgradeLevels": {"Power": 2147483647, "Health": -4, "Luck": 3, "88": 1, "Armor": 1}},
             "cardsSaveData": {"openedSlot": 2, "acitveCards": [17, 0, 0, 500, 2, 5],
                               "cardUnlocked": {"Power": {"level": 99}, "Cash": null, "Joker": {}, "Inferno": {"level": 1}}},
             "levelProgressData": {"episodeUnlocked": 5000, "acitveEpisode": 0},
             "IAPSavedData": {"perchasedNonConsumable": ["old_pack", null, "combo_no_ad"]}})");
    const PlayerData& player = Player();
    // The stored session is the largest int, so counting this launch without a bound would
    // overflow.
    EXPECT_GT(player.session, 0);
    EXPECT_EQ(player.rating, 5);
    EXPECT_EQ(player.currencyData.Diamond(), 77);
    EXPECT_EQ(player.currencyData.CrownMultiplier(), 1);
    EXPECT_EQ(player.gameSettingData.GameSpeedScale(), 1);
    EXPECT_EQ(player.gameSettingData.speedUpDuration, 0);
    // The null among the purchases must not cost the player the removal of ads.
    EXPECT_TRUE(Holder().IsRemoveAds());
    // Episode numbers are not bounded on loading; the configurations have to cope with 5000.
    EXPECT_EQ(player.levelProgressData.episodeUnlocked, 5000);
    EXPECT_EQ(player.levelProgressData.acitveEpisode, 0);

    const WorkShopDatas& workshop = player.workShopDatas;
    EXPECT_EQ(workshop.attackPanelData.GroupUnlocked(), std::ssize(GameAssets::Get().workshopGroups.attack));
    EXPECT_EQ(workshop.defensePanelData.GroupUnlocked(), 1);
    EXPECT_EQ(workshop.GetWorkshopUpgradeLevel(WorkshopUpgrade::Power),
              Configs().GetWorkshopUpgradeData(WorkshopUpgrade::Power)->MaxLevel);
    EXPECT_EQ(workshop.GetWorkshopUpgradeLevel(WorkshopUpgrade::Health), 0);
    // Armor comes last in its dictionary, so this shows that the odd entries before it do not stop
    // the reading.
    EXPECT_EQ(workshop.GetWorkshopUpgradeLevel(WorkshopUpgrade::Armor), 1);

    const CardsSaveData& cards = player.cardsSaveData;
    // From 17, 0, 0, 500, 2, 5 the repeated 0 and the entries 17 and 500 go, and two opened slots
    // leave room for just 0 and 2.
    EXPECT_EQ(cards.acitveCards, (std::vector{CardEnum::Power, CardEnum::Health}));
    EXPECT_EQ(cards.GetCardLevel(CardEnum::Power), Configs().cardConfigs.MaxLevel());
    EXPECT_EQ(cards.GetCardLevel(CardEnum::Inferno), 1);
    EXPECT_FALSE(cards.IsCardUnlocked(CardEnum::Cash));
    EXPECT_NO_THROW(Raise(EventName::NEW_GAME, 1));

    Load(R"({"cardsSaveData": {"openedSlot": 900}, "adData": {"adWatchedCounts": {"gone": 1, "gem_free": -2}}})");
    // `cards` was bound before this second load, so the check relies on the holder filling the
    // same PlayerData object instead of replacing it.
    EXPECT_EQ(cards.openedSlot, Configs().cardConfigs.maxActiveCards);
    EXPECT_EQ(ToJson(player.adData.adWatchedCounts).Text(), R"({"gem_free":0})");
}

TEST_F(PlayerDataTest, TheRecordsCountAsTheScreensExpect) {
    CardsSaveData cards;
    // With two copies to a level, the first copy unlocks at level 0, the second lifts the card to
    // level 1 and sets the copies back to 0, and so on.
    for (const auto& [level, copies] : {std::pair{0, 1}, {1, 0}, {1, 1}, {2, 0}}) {
        cards.UnlockCard(CardEnum::Cash, 2);
        EXPECT_EQ(cards.GetCardLevel(CardEnum::Cash), level);
        EXPECT_EQ(cards.GetCardAmountLevel(CardEnum::Cash), copies);
    }
    cards.UnlockCard(CardEnum::Power, 1);
    // The first copy only unlocks, even where one copy is enough for a level.
    EXPECT_EQ(cards.GetCardLevel(CardEnum::Power), 0);

    LevelProgressData progress;
    progress.SetHighestLevel(1, 5);
    progress.SetHighestLevel(1, 3);
    EXPECT_EQ(progress.GetHighestLevel(1), 5);

    AdData ads;
    ads.AddClick("pack");
    // A click alone is not a watched ad; the two are counted apart.
    EXPECT_EQ(ads.GetAdWatchedCount("pack"), 0);
    ads.AddClick("pack");
    ads.AddAdWatchedCount("pack");
    EXPECT_EQ(ads.GetAdWatchedCount("pack"), 1);

    CurrencyData purse;
    EventLog events{EventName::DIAMOND_CHANGE, EventName::PERMINENT_CROWN_CHANGE};
    purse.AddDiamond(30, true);
    purse.AddDiamond(-20, false);
    purse.AddCrown(8, true);
    // Adding the purse's own amount must double it, 8 + 8 = 16, with 8 remembered as the previous
    // value.
    purse.AddCrown(purse.Crown(), false);
    EXPECT_EQ(std::pair(purse.lastDiamond, purse.Diamond()), std::pair(BigInteger(30), BigInteger(10)));
    EXPECT_EQ(std::pair(purse.lastCrown, purse.Crown()), std::pair(BigNumber(8), BigNumber(16)));
    EXPECT_EQ(events.Take(), (Texts{"DIAMOND_CHANGE True", "DIAMOND_CHANGE False", "PERMINENT_CROWN_CHANGE True",
                                    "PERMINENT_CROWN_CHANGE False"}));
}

}  // namespace
}  // namespace Testing
