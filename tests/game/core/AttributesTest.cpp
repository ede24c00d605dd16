/*
 * Checks how the stats and prices of unit types are worked out from base values, purchases made
 * during a run, workshop upgrades and worn cards. The allies' stats live in one block per unlocked
 * type, which the upgrade events change and which a new run or a new unlock starts over. Enemies
 * have blocks of their own that follow the run's level instead. A test sets the workshop and cards
 * first and then starts a run, so that the spear's block is made under those settings.
 */
#include <climits>

#include "game/core/attributes/EnemyAttributes.h"
#include "tests/game/core/CoreTest.h"

namespace Testing {
namespace {

using enum EntityUnitType;

/// Every unit has the same round numbers, and no hit is critical.
class AttributesTest : public CoreTest {
protected:
    AttributesTest() {
        // Replaces the whole record except its id, so fields not listed fall back to their
        // defaults.
        for (UnitData& unit : Configs()._unitDatas) {
            unit = {.UnitId = unit.UnitId,
                    .Radius = 0.25f,
                    .BasePower = 2,
                    .BaseHealth = 10,
                    .BaseAttackSpeed = 1,
                    .MoveSpeed = 3,
                    .RotateSpeed = 4,
                    .AttackDistance = 1,
                    .ProjectileSpeed = 5,
                    .AreaDamageRadius = 6};
        }
        // A factor of 1 leaves the base values as they are, but a critical chance of 1 would make
        // every hit critical, hence the 0 that follows.
        for (const auto& upgrade : Configs()._workshopUpgradeDatas) SetWorkshop(upgrade.WorkshopUpgrade, 1);
        SetWorkshop(WorkshopUpgrade::CriticalChance, 0);
    }

    static BaseAttributes& Unlock(EntityUnitType type) { return *CurrentRun().upgradeData.UnlockUnit(type, false); }
    static BaseAttributes& StartRun() {
        Raise(EventName::NEW_GAME, 1);
        return Unlock(A1_Spear);
    }
    static std::array<int, 4> Prices(const BaseAttributes& block) {
        return {block.GetUnitPrice(), block.GetPowerPrice(), block.GetMaxHealthPrice(), block.GetAttackSpeedPrice()};
    }
};

TEST_F(AttributesTest, UpgradesReachTheTypesSharedBlock) {
    const BaseAttributes& spear = StartRun();
    const BaseAttributes& bow = Unlock(A2_Bow);
    EXPECT_EQ(Prices(spear), (std::array{3, 4, 5, 6}));

    EventLog events{EventName::UPDATE_HEALTH_ON_UPGRADE};
    const std::pair<EventName, int> purchases[] = {{EventName::UPGRADE_UNIT_AMOUNT, 4},
                                                   {EventName::UPGRADE_POWER, 3},
                                                   {EventName::UPGRADE_HEALTH, 2},
                                                   {EventName::UPGRADE_ATKSPD, 1}};
    for (const auto& [event, times] : purchases) {
        for (int i = 0; i < times; ++i) Raise(event, A1_Spear);
    }
    EXPECT_EQ(events.Take().size(), 2u);
    EXPECT_EQ(Prices(spear), (std::array{11, 12, 10, 9}));
    // Four purchases on top of the first unit make 5. Power is 2 * 1.22^3 = 3.631696, health 10 *
    // 1.18^2 = 13.924 and attack speed 1 * 1.05.
    EXPECT_EQ(spear.GetUnitAmount(), 5);
    EXPECT_FLOAT_EQ(spear.GetPower(), 3.631696f);
    EXPECT_FLOAT_EQ(spear.GetMaxHealth(), 13.924f);
    EXPECT_FLOAT_EQ(spear.GetAttackSpeed(), 1.05f);

    // The spear's purchases leave the bow alone. As the second type unlocked, it starts at ten
    // times the base power of 2 and base health of 10.
    EXPECT_EQ(Prices(bow), (std::array{75, 100, 125, 150}));
    EXPECT_EQ(std::tuple(bow.GetPower(), bow.GetMaxHealth(), bow.GetAttackSpeed()), std::tuple(20, 100, 1));
    EXPECT_THROW(Raise(EventName::UPGRADE_POWER, A3_Blade), std::out_of_range);
}

TEST_F(AttributesTest, PricesStopAtTheLargestInt) {
    Power power(0, 1);
    for (const int level : {60, 300}) {
        while (power.Level() < level) power.Upgrade();
        EXPECT_EQ(power.GetPrice(), INT_MAX);
    }
}

TEST_F(AttributesTest, UnlockingAgainStartsTheTypeOverInItsOldPlace) {
    struct Listener : Tracked {
        void OnUnlock(const std::array<int, 2>& value) { heard = value; }
        std::array<int, 2> heard{};
    } listener;
    EventDispatcher::Instance().AddListener(EventName::SHOW_FIRST_UNLOCK_UNIT_BASE_VALUE, &listener,
                                            &Listener::OnUnlock);
    StartRun();
    Unlock(A4_Wizard);
    const auto old = CurrentRun().upgradeData.GetUnitAttribute(A1_Spear);
    // The third unlock of the run starts at 200, where the first gave 2. Whoever still holds the
    // old block keeps reading the old values.
    EXPECT_EQ(Unlock(A1_Spear).GetPower(), 200);
    EXPECT_EQ(old->GetPower(), 2);
    EXPECT_EQ(listener.heard, (std::array{0, 2}));
    EXPECT_EQ(CurrentRun().upgradeData.GetUnlocekedTypes(), (std::vector{A1_Spear, A4_Wizard}));
    EXPECT_EQ(CurrentRun().upgradeData.UnlockUnit(A2_Bow, true)->GetPower(), 2);
}

TEST_F(AttributesTest, EachStatFollowsItsUpgradeAndItsCard) {
    struct Case {
        float (BaseAttributes::*stat)() const;
        WorkshopUpgrade upgrade;
        float withUpgrade;
        CardEnum card = CardEnum::None;
        float withBoth = 0;
    };
    using Block = BaseAttributes;
    using enum WorkshopUpgrade;
    // The upgrade is 0.25 and the card 3, so power is 2 * 0.25 = 0.5 and then 1.5 with the card.
    // The range also takes in the unit's radius: (1 * 0.25 + 0.25) * 3 = 1.5. Defense and critical
    // chance end at 1, not at the product of 0.75.
    const Case cases[] = {
        {&Block::GetPower, Power, 0.5f, CardEnum::Power, 1.5f},
        {&Block::GetMaxHealth, Health, 2.5f, CardEnum::Health, 7.5f},
        {&Block::GetAttackSpeed, AttackSpeed, 0.25f, CardEnum::AttackSpeed, 0.75f},
        {&Block::GetAttackRange, AttackRange, 0.5f, CardEnum::Range, 1.5f},
        {&Block::GetArmor, Armor, 0.25f, CardEnum::Shield, 0.75f},
        {&Block::GetDefense, DefensePercentage, 0.25f, CardEnum::ExtraDefense, 1},
        {&Block::GetCriticalRate, CriticalChance, 0.25f, CardEnum::CriticalChance, 1},
        {&Block::GetCriticalFactor, CriticalFactor, 0.25f},
        {&Block::GetMoveSpeed, MoveSpeed, 0.75f},
        {&Block::GetProjectileSpeed, ProjectileSpeed, 1.25f},
        {&Block::GetAreaDamageRadius, AreaDamageRadius, 1.5f},
    };
    // Settings are not undone between cases, so power has to be read before the critical chance is
    // raised, as GetPower rolls for a critical hit.
    for (const Case& stat : cases) {
        SCOPED_TRACE(EnumName(stat.upgrade));
        SetWorkshop(stat.upgrade, 0.25f);
        EXPECT_FLOAT_EQ((StartRun().*stat.stat)(), stat.withUpgrade);
        if (stat.card == CardEnum::None) continue;
        Wear(stat.card, 3);
        EXPECT_FLOAT_EQ((StartRun().*stat.stat)(), stat.withBoth);
    }
}

TEST_F(AttributesTest, EveryHitRollsAndTheCriticalCardCountsTwice) {
    const auto criticalShare = [] {
        constexpr int kHits = 20'000;
        const BaseAttributes& block = StartRun();
        int criticals = 0;
        // GetPower rolls anew at each call, and a critical hit is 2 * 3 = 6.
        for (int i = 0; i < kHits; ++i) criticals += block.GetPower() == 6;
        return static_cast<double>(criticals) / kHits;
    };
    SetWorkshop(WorkshopUpgrade::CriticalFactor, 3);
    EXPECT_NEAR(criticalShare(), 0, 0.001);
    SetWorkshop(WorkshopUpgrade::CriticalChance, 0.2f);
    // Over 20,000 rolls the standard deviation is about 0.003, so the tolerance is some five times
    // as wide.
    EXPECT_NEAR(criticalShare(), 0.2, 0.015);
    Wear(CardEnum::CriticalChance, 0.5f);
    // Adding the card's 0.5 once to the chance of 0.2 would give only 0.7.
    EXPECT_NEAR(criticalShare(), 0.8, 0.015);
    SetWorkshop(WorkshopUpgrade::CriticalChance, 1);
    EXPECT_EQ(criticalShare(), 1);
}

TEST_F(AttributesTest, AnEnemyFollowsTheCurrentLevelAndNoCard) {
    Wear(CardEnum::Power, 3);
    Raise(EventName::NEW_GAME, 3);
    const auto enemy = Configs().GetUnitData(E1_Warrior)->GetEnemyAttribute(0, 0);
    // The block was fetched once, before the level changes, so the values below show that it reads
    // the run's level at each call.
    CurrentRun().level = 1;
    EXPECT_FLOAT_EQ(enemy->GetPower(), 2 + 2);
    CurrentRun().level = 3;
    // The base grows by a tenth for each level after the first, 2 * 1.1^2 = 2.42 and 10 * 1.1^2 =
    // 12.1, before the flat amounts. The worn power card plays no part.
    EXPECT_FLOAT_EQ(enemy->GetPower(), 2.42f + 2 + 2);
    EXPECT_FLOAT_EQ(enemy->GetMaxHealth(), 12.1f + 2 + 2);
    EXPECT_EQ(std::tuple(enemy->GetAttackRange(), enemy->GetArmor(), enemy->GetDefense()), std::tuple(1.25f, 0, 0));
}

}  // namespace
}  // namespace Testing
