/*
 * Drives the upgrade page through its widgets and checks the saved levels, the shown texts and the
 * visible rows against the game's own config data. Each test sets the purse directly, taps by
 * widget path and reads the result back, so expected prices and values follow the config rather
 * than fixed numbers. Tests that relaunch must open the page again before they tap anything.
 */
#include "engine/base/Text.h"
#include "game/core/GameAssets.h"
#include "game/core/util/MyUtils.h"
#include "tests/game/ui/MenuTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class WorkshopTest : public MenuTest {
protected:
    void SetUp() override {
        StartAsVeteran();
        OpenPage("UPGRADE");
    }

    static const WorkshopUpgradeData& Power() { return *Configs().GetWorkshopUpgradeData(WorkshopUpgrade::Power); }
    // Gives a reference into the save, so a test can set the level by assignment as well as read
    // it.
    static int& PowerLevel() { return Saved().workShopDatas.workshopUpgradeLevels.at(WorkshopUpgrade::Power); }
    static float ShownPower(int level) { return Power().GetMultiplierValue(level) * Power().displayValueMultiplier; }

    // Relies on each row being named after the text of its upgrade type. False means that at least
    // one row is hidden, and a group without upgrades would count as shown.
    bool ShowsRowsOf(const WorkshopUpgradeGroupData& group) {
        return std::ranges::all_of(group.WorkshopUpgradeDatas, [&](const WorkshopUpgradeData* upgrade) {
            return Player().IsVisible("WorkshopScreen/" + ToText(upgrade->WorkshopUpgrade));
        });
    }
};

TEST_F(WorkshopTest, ALevelCostsExactlyItsPrice) {
    // One crown short of the price, the button must be unusable and a tap must leave both level
    // and purse rules intact: the level stays 0.
    Purse().SetCrown(Power().GetCost(0) - 1);
    EXPECT_FALSE(IsUsable("Power/_upgradeButton"));
    Player().Tap("Power/_upgradeButton");
    EXPECT_EQ(PowerLevel(), 0);

    Purse().SetCrown(Power().GetCost(0));
    ASSERT_TRUE(Play("tap Power/_upgradeButton \n wait 0.5"));
    EXPECT_EQ(PowerLevel(), 1);
    EXPECT_EQ(Purse().Crown(), 0);
    // GetCost(n) is the price of going from level n to n + 1. After the first purchase the row
    // therefore shows the value of level 1, the price GetCost(1), and the gain from level 0 to
    // level 1.
    EXPECT_EQ(TextOf("Power/_valueText"), FormatText(Power().ValueFormat, MyUtils::ToKM2Digit(ShownPower(1))));
    EXPECT_EQ(TextOf("Power/_costText"), "<sprite index=0>" + MyUtils::ToKM(Power().GetCost(1)));
    EXPECT_EQ(TextOf("Power/_effectText"), "+" + MyUtils::ToKM2Digit(ShownPower(1) - ShownPower(0)));
    EXPECT_THAT(Tracked("star_track", "position"), ElementsAre("upgrade_Power"));

    // The popup is read after a relaunch, so its level 1 has to come from the save.
    Relaunch();
    OpenPage("UPGRADE");
    ASSERT_TRUE(Play("tap Power/_showInfoButton \n wait 0.3"));
    EXPECT_EQ(TextOf("_upgradeName"), Power().Title);
    EXPECT_EQ(TextOf("_currentLevelText"), "1");
    EXPECT_EQ(TextOf("_maxLevelText"), ToText(Power().MaxLevel));
    EXPECT_TRUE(Play("tap WorkShopUpgradeDetailsPopup/_closeBtn \n absent WorkShopUpgradeDetailsPopup"));
}

TEST_F(WorkshopTest, TheLastLevelGreysTheRowAtOnce) {
    PowerLevel() = Power().MaxLevel - 1;
    Purse().SetCrown(1e12);
    // The second tap follows with no wait between, and must not carry the level past MaxLevel.
    ASSERT_TRUE(Play("tap Power/_upgradeButton \n tap Power/_upgradeButton"));
    EXPECT_EQ(PowerLevel(), Power().MaxLevel);
    EXPECT_EQ(TextOf("Power/_costText"), "Max");
    EXPECT_FALSE(IsUsable("Power/_upgradeButton"));
}

TEST_F(WorkshopTest, GroupsAreBoughtInOrderUntilNoneIsLeft) {
    struct Panel {
        const char* tab;
        std::vector<WorkshopUpgradeGroupData> WorkshopGroups::*groups;
        // Index of the first group this player still has to buy. With 1, group 0 is skipped as
        // already owned.
        std::size_t firstToBuy;
    };
    const Panel panels[] = {{"toggleButtons0", &WorkshopGroups::attack, 1},
                            {"toggleButtons1", &WorkshopGroups::defense, 1},
                            {"toggleButtons2", &WorkshopGroups::utils, 0}};

    for (const Panel& panel : panels) {
        ASSERT_TRUE(Play(fmt::format("tap {} \n wait 0.1", panel.tab)));
        // One button serves all groups of a tab and offers the next one after each purchase, so
        // the groups must be bought in config order.
        for (const auto& group : std::span(GameAssets::Get().workshopGroups.*panel.groups).subspan(panel.firstToBuy)) {
            SCOPED_TRACE(group.GroupID);
            EXPECT_EQ(TextOf("_unlockUpgradeBtn/_textTitle"), "Unlock " + group.Title);
            Purse().SetCrown(group.Cost - 1);
            Player().Tap("_unlockUpgradeBtn");
            EXPECT_FALSE(ShowsRowsOf(group));

            Purse().SetCrown(group.Cost);
            ASSERT_TRUE(Play("tap _unlockUpgradeBtn \n wait 0.1"));
            EXPECT_TRUE(ShowsRowsOf(group));
            EXPECT_EQ(Purse().Crown(), 0);
        }
        EXPECT_FALSE(Player().IsVisible("_unlockUpgradeBtn"));
    }

    Relaunch();
    OpenPage("UPGRADE");
    for (const Panel& panel : panels) {
        ASSERT_TRUE(Play(fmt::format("tap {} \n wait 0.1 \n absent _unlockUpgradeBtn", panel.tab)));
        EXPECT_TRUE(ShowsRowsOf((GameAssets::Get().workshopGroups.*panel.groups).back()));
    }
}

}  // namespace

}  // namespace Game
