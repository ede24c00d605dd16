/*
 * Plays a running battle through its on-screen controls: upgrade rows, money, tutorial hand, chest
 * offer and unit wheel. Tests set the run's money or raise events directly, then check what the
 * screen shows and what the run or save holds. Spin pays for the wheel and waits for its two
 * choices, which Choices then reads. Prices are taken from the live attributes, so most
 * expectations follow the configuration instead of fixed amounts.
 */
#include "game/battle/IEntity.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/core/GameAssets.h"
#include "game/core/attributes/BaseAttributes.h"
#include "game/core/util/MyUtils.h"
#include "game/ui/wheel/LuckyUnitPopup.h"
#include "game/ui/wheel/UnitSelectSpinButton.h"
#include "tests/game/ui/ScreensTest.h"
#include "tests/support/AnalyticsReader.h"

namespace Game {
namespace {

class GamePlayScreenTest : public ScreensTest {
protected:
    // Looked up in the current run at each call, so a reference kept from an earlier session must
    // not be used after a restart.
    static const BaseAttributes& Spearmen() { return *Run().upgradeData.GetUnitAttribute(EntityUnitType::A1_Spear); }

    /// Pays for a spin and waits for the two choices; gives the seconds that it took.
    double Spin(bool skips) {
        // The price depends on how many types are unlocked, so it is worked out for each spin.
        // Giving exactly that sum leaves the run with 0 afterwards.
        Run().SetMoney(GameConfigs::GetPriceUnlockNewUnit(Run().upgradeData.GetUnlockedUnitCount()));
        // Taken before the tap, so the measured time includes opening the popup as well as the
        // spin and the blinking.
        const double start = Player().Elapsed();
        Player().Tap("btnUnlockNewUnit");
        if (skips) {
            Player().WaitUntil("btnSkip");
            Player().Tap("btnSkip");
        }
        Player().WaitUntil("_unitSelectSpinButton1");
        return Player().Elapsed() - start;
    }

    static std::array<EntityUnitType, 2> Choices() {
        const LuckyUnitPopup& wheel = *Ui().LuckyUnitPopup;
        return {wheel._unitSelectSpinButton1->UnitType(), wheel._unitSelectSpinButton2->UnitType()};
    }

    /// Whether the tutorial's hand is shown over the control, once it has had time to get there.
    bool IsHandOn(const Playtest::Target& target) {
        // Polls until the centre of the hand lies within the control, and gives false if that does
        // not happen within the limit. A missing hand or control counts as not there yet.
        return Player().WaitFor(
            [&] {
                const auto hand = Player().Find("Tutorial/_handTransform");
                const auto sight = Player().Find(target);
                return hand && sight && sight->rect.Contains(hand->rect.Centre());
            },
            1);
    }
};

TEST_F(GamePlayScreenTest, EachButtonOfARowSellsAtExactlyItsPrice) {
    struct Case {
        std::string button;
        std::string priceText;
        // A reference to the live attribute, so GetPrice gives the price of the next level once a
        // purchase has been made.
        const Attribute& attribute;
    };
    StartStandoff();
    for (const Case& c : {Case{"btnSpawnUnit", "txtPriceEntity", Spearmen().unitAmount},
                          Case{"btnPower", "txtPricePower", Spearmen().power},
                          Case{"btnHealth", "txtPriceHealth", Spearmen().maxHealth},
                          Case{"btnAtkSpd", "txtPriceATKSPD", Spearmen().atkspeed}}) {
        SCOPED_TRACE(c.button);
        // Half a coin short must already block the button; the exact price must be enough and
        // leave nothing over.
        Run().SetMoney(c.attribute.GetPrice() - 0.5);
        EXPECT_FALSE(IsUsable(c.button));
        Run().SetMoney(c.attribute.GetPrice());
        Player().Tap(c.button);
        EXPECT_EQ(Run().Money(), 0);
        EXPECT_EQ(c.attribute.Level(), 1);
        // The price is read again after the purchase, so the label must have moved on to the next
        // level's price.
        EXPECT_EQ(TextOf(c.priceText), "<sprite index=0>" + MyUtils::ToKM(c.attribute.GetPrice()));
    }
    // The spawn button was tapped once, which takes the squad from one ally to two.
    EXPECT_EQ(Run().AllyCount(), 2);
    EXPECT_EQ(TextOf("txtCountEntity"), "2");
    EXPECT_EQ(TextOf("txtCurrenthealth"), MyUtils::ToKM2Digit(Spearmen().GetMaxHealth()));
}

TEST_F(GamePlayScreenTest, AFullSquadGreysTheSpawnButtonUntilSomeoneFalls) {
    StartStandoff();
    Run().SetMoney(5e12);
    // Amounts beyond a thousand billions keep the B suffix: 5e12 / 1e9 = 5000.
    EXPECT_EQ(TextOf("txtMoney"), "5000B");
    // Taps more often than there are places, so the count has to stop at the limit even though
    // money is left.
    for (int i = 0; i < Configs().MaxAllyUnit() + 2; ++i) Player().Tap("btnSpawnUnit");
    EXPECT_EQ(TextOf("txtCountAlly"), fmt::format("{0}/{0}", Configs().MaxAllyUnit()));
    EXPECT_FALSE(IsUsable("btnSpawnUnit"));

    // One death must free a place and make the button usable with no further purchase.
    Run().GetEntity(BehaviourBase::Gameplay().GetTargetNearest(Vec3(0), false, 0))->Dead(false);
    EXPECT_TRUE(IsUsable("btnSpawnUnit"));
}

TEST_F(GamePlayScreenTest, TheHandPointsAtTheFirstAffordableUnitOfAPlayersFirstStageUntilOneIsBought) {
    Start();
    // With nobody able to die, the squads stay as they are while the test waits for the hand.
    Run().isAllyInvincible = Run().isEnemyInvincible = true;
    Run().upgradeData.GetUnitAttribute(EntityUnitType::A1_Spear)->power.SetMultiplier(0);
    Raise(EventName::UNLOCK_NEWUNIT, EntityUnitType::A2_Bow);
    // The spearmen are upgraded until a unit of theirs costs more than an archer. The archers'
    // price then affords only the second row, while the spearmen's price affords both, and the
    // hand must prefer the first.
    BaseAttributes& spearmen = *Run().upgradeData.GetUnitAttribute(EntityUnitType::A1_Spear);
    const BaseAttributes& archers = *Run().upgradeData.GetUnitAttribute(EntityUnitType::A2_Bow);
    while (spearmen.GetUnitPrice() <= archers.GetUnitPrice()) spearmen.unitAmount.Upgrade();

    Run().SetMoney(archers.GetUnitPrice());
    EXPECT_TRUE(IsHandOn("A2_Bow/btnSpawnUnit"));
    Run().SetMoney(spearmen.GetUnitPrice());
    EXPECT_TRUE(IsHandOn("A1_Spear/btnSpawnUnit"));
    // One coin below the cheaper unit, neither row is affordable and the hand has to go.
    Run().SetMoney(archers.GetUnitPrice() - 1);
    EXPECT_TRUE(Play("absent Tutorial/_handTransform"));

    // Only a player's first play of the first stage is shown the way.
    for (bool* isFirstPlay : {&Saved().levelProgressData.isNewRecord, &Saved().isIngameTutorialShowed}) {
        // Flips one flag at a time and puts it back at the end of the round. The money covers both
        // rows, so only the flag can keep the hand away.
        const bool was = std::exchange(*isFirstPlay, !*isFirstPlay);
        Run().SetMoney(spearmen.GetUnitPrice());
        EXPECT_TRUE(Play("absent Tutorial/_handTransform"));
        *isFirstPlay = was;
    }
    Run().level = 2;
    // One coin more than the last amount set, so the money really changes while the level is 2.
    Run().SetMoney(spearmen.GetUnitPrice() + 1);
    EXPECT_TRUE(Play("absent Tutorial/_handTransform"));
    Run().level = 1;

    Run().SetMoney(archers.GetUnitPrice());
    ASSERT_TRUE(IsHandOn("A2_Bow/btnSpawnUnit"));
    Player().Tap("A2_Bow/btnSpawnUnit");
    Run().SetMoney(spearmen.GetUnitPrice());
    // The wait is as long as the limit in IsHandOn, so a hand that was merely late would be
    // noticed.
    EXPECT_TRUE(Play("wait 1 \n absent Tutorial/_handTransform"));
    EXPECT_TRUE(Saved().isIngameTutorialShowed);
    // The hand has come and gone several times by now, yet exactly one start event may have been
    // tracked.
    EXPECT_THAT(
        Testing::AnalyticsReader(_dataFolder.Path()).Take({"tutorial_track"}),
        testing::ElementsAre(testing::HasSubstr("type_tutorial=_ingame action_type=_start action_name=_start step=1")));
}

TEST_F(GamePlayScreenTest, TheChestPausesPaysForAnAdAndComesBackAfterBeingClosed) {
    // The interval has to be in place before the game starts.
    GiveServices(R"({"remoteConfig": {"reward_chest_interval": "5"}})");
    StartStandoff();
    ASSERT_TRUE(Play("until _btnOffer 1 \n wait 0.6 \n tap _btnOffer \n absent _btnOffer"));
    EXPECT_TRUE(BehaviourBase::Gameplay().IsPaused());
    // The interval counts again from the closing: after 4 seconds there is still no button, and
    // within 2 more it must be back, which brackets the configured 5.
    ASSERT_TRUE(Play("tap _btnClose \n wait 4 \n absent _btnOffer \n until _btnOffer 2 \n wait 0.6 \n tap _btnOffer"));

    // Taken with the offer open, so the difference further down is the reward alone.
    const BigNumber before = Run().Money();
    ASSERT_TRUE(Play("tap _btnAcceptOffer \n until Ad/close 5 \n wait 3.1 \n tap Ad/close \n wait 2"));
    const float bonus = BehaviourBase::Data().GetWorkShopValue(WorkshopUpgrade::CashKillBonus);
    EXPECT_NEAR((Run().Money() - before).ToDouble(), BehaviourBase::Data().GetLevelReward() * bonus, 0.01);
    EXPECT_TRUE(Run().levelData->isViewAds);
    EXPECT_EQ(Stack(), "(MainMenuScreen) GameplayScreen");
    EXPECT_TRUE(IsInputOn());
}

TEST_F(GamePlayScreenTest, TheMoneyShownIncludesWhatCameInWhileCoinsWereFlying) {
    StartStandoff();
    // The coins are still on their way when the money is set to 777. A counter that just added up
    // arriving coins would end on another number.
    Run().AddCash(100, true, true);
    Player().Wait(0.5);
    Run().SetMoney(777);
    Player().Wait(2);
    EXPECT_EQ(TextOf("txtMoney"), "777");
}

TEST_F(GamePlayScreenTest, TheWheelPausesTheBattleUntilAChoiceAndSkippingShortensIt) {
    StartStandoff();
    const float duration = GameAssets::Get().luckySpinConfig.duration;
    // The 2.7 s after the wheel stops are the same with and without skipping. With a duration of
    // 5, for example, the full spin takes 8.0 s and the skipped one 0.5 + 0.6 + 2.7 = 3.8 s.
    EXPECT_NEAR(Spin(false), 0.3 + duration + 2.7, 0.1);
    EXPECT_EQ(Run().Money(), 0);
    EXPECT_TRUE(BehaviourBase::Gameplay().IsPaused());

    const EntityUnitType chosen = Choices()[1];
    Player().Tap("_unitSelectSpinButton2");
    EXPECT_FALSE(BehaviourBase::Gameplay().IsPaused());
    EXPECT_THAT(Run().GetAllAllyTypes(), testing::ElementsAre(EntityUnitType::A1_Spear, chosen));
    EXPECT_TRUE(Player().IsVisible(std::string(EnumName(chosen)) + "/btnPower"));

    EXPECT_NEAR(Spin(true), 0.1 * duration + 0.6 + 2.7, 0.15);
}

TEST_F(GamePlayScreenTest, TheWheelOnlyOffersTypesStillToWinUntilNoneIsLeft) {
    // The loop counts with the option itself, so each new session starts from the next seed.
    for (_options.seed = 1; _options.seed <= 4; ++_options.seed) {
        // The previous round's session has to go first, so that the next start begins afresh.
        _session.reset();
        StartStandoff();
        // Won before the wheel has ever been shown.
        const std::vector<EntityUnitType> onWheel = GameAssets::Get().luckySpinConfig.AvailableUnits();
        Raise(EventName::UNLOCK_NEWUNIT, onWheel.front());

        // One type is already won and each round wins another: with four types on the wheel, left
        // runs 3, 2, 1.
        for (auto left = std::ssize(onWheel) - 1; left > 0; --left) {
            Spin(true);
            for (const EntityUnitType type : Choices()) {
                EXPECT_THAT(Run().upgradeData.GetUnlocekedTypes(), testing::Not(testing::Contains(type)));
            }
            // The two choices must differ as long as two types are left. With a single one left,
            // both buttons have to offer it.
            EXPECT_EQ(Choices()[0] == Choices()[1], left == 1);
            Player().Tap("_unitSelectSpinButton1");
            Player().RunFrames(1);
        }
        EXPECT_FALSE(Player().IsVisible("btnUnlockNewUnit"));

        // The first row has been scrolled out of view by now, and can still be reached.
        Run().SetMoney(Spearmen().GetPowerPrice());
        Player().Tap("A1_Spear/btnPower");
        EXPECT_EQ(Spearmen().power.Level(), 1);
    }
}

TEST_F(GamePlayScreenTest, ANewRunStartsWithOneFreshRow) {
    StartStandoff();
    Raise(EventName::UNLOCK_NEWUNIT, EntityUnitType::A2_Bow);
    Run().SetMoney(1000);
    ASSERT_TRUE(Play("wait 0.1 \n tap A1_Spear/btnPower \n expect A2_Bow/btnPower"));
    // A locked row must disappear and be able to return before the new game is asked to remove it
    // for good.
    Raise(EventName::LOCK_NEWUNIT, EntityUnitType::A2_Bow);
    ASSERT_TRUE(Play("absent A2_Bow/btnPower"));
    Raise(EventName::UNLOCK_NEWUNIT, EntityUnitType::A2_Bow);
    ASSERT_TRUE(Play("expect A2_Bow/btnPower"));
    Raise(EventName::NEW_GAME, 1);
    ASSERT_TRUE(Play("wait 0.6 \n absent A2_Bow/btnPower"));
    // Power was bought in the old run, so the starting price of 4 shows that the row was reset and
    // not just kept.
    EXPECT_EQ(TextOf("A1_Spear/txtPricePower"), "<sprite index=0>4");
}

}  // namespace

}  // namespace Game
