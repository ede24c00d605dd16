/*
 * Defines the game's shared enumerations and describes each to Boost.Describe, which lets code
 * turn enumerators into names and back. A description is a separate list: an enumerator that is
 * missing from it compiles, but is invisible to such code. Enumerators without a number take the
 * one before plus 1, so an insertion in the middle shifts those after it.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "game/core/Prelude.h"

// Saves and analytics hold the names and numbers of these enumerators, so neither may change.
namespace Game {

/// Allies (A), enemies (E), bosses (B) and bricks.
enum class EntityUnitType {
    NONE = -1,
    // The bricks lie below `NONE`, so a test for a negative number catches them as well as `NONE`.
    BRICK = -2,
    BRICK_LARGE = -3,
    A1_Spear = 0,
    A2_Bow,
    A3_Blade,
    A4_Wizard,
    A5_Healer,
    A6_Thieft,
    A7_FlameThrower,
    // Enemies start at 52 and bosses at 102, which leaves gaps in the numbering: `E7_Hammer` is 58
    // and `B7` is 108. New types at the end of a group can use the gap without moving another
    // group.
    E1_Warrior = 52,
    E2_Tower,
    E3_Archer,
    E4_Axe,
    E5_Onager,
    E6_Scorpion,
    E7_Hammer,
    B1_Warrior = 102,
    B2,
    B3,
    B4,
    B5,
    B6,
    B7
};
BOOST_DESCRIBE_ENUM(EntityUnitType, NONE, BRICK, BRICK_LARGE, A1_Spear, A2_Bow, A3_Blade, A4_Wizard, A5_Healer,
                    A6_Thieft, A7_FlameThrower, E1_Warrior, E2_Tower, E3_Archer, E4_Axe, E5_Onager, E6_Scorpion,
                    E7_Hammer, B1_Warrior, B2, B3, B4, B5, B6, B7)

constexpr bool IsAllyType(EntityUnitType type) {
    // Relies on the allies being consecutive, from 0 to 6. An ally added after `A7_FlameThrower`
    // would be 7 and fail this test until the upper bound is moved.
    return type >= EntityUnitType::A1_Spear && type <= EntityUnitType::A7_FlameThrower;
}

/// The weapons from `BOW` on are ranged.
enum class WeaponType { SPEAR, HEALTH, BLADE, STICK, AXE, HAMMER, BOW = 100, WIZARD, ORANGER, TURRET, BIGBOW };
// The numbers run from 0 to 5 and from 100 to 104. `WeaponView::Load` passes them to the bullet
// pools as keys, so `TURRET` asks for pool 103.
BOOST_DESCRIBE_ENUM(WeaponType, SPEAR, HEALTH, BLADE, STICK, AXE, HAMMER, BOW, WIZARD, ORANGER, TURRET, BIGBOW)

enum class CharacterType { Melee, Ranged, Static };
BOOST_DESCRIBE_ENUM(CharacterType, Melee, Ranged, Static)

enum class CardRarity { Common, Rare, Epic };
BOOST_DESCRIBE_ENUM(CardRarity, Common, Rare, Epic)

/// The run's money, diamonds and crowns, by the names that the screens give them.
enum class CurrencyType { Coin, Gem, Star };
BOOST_DESCRIBE_ENUM(CurrencyType, Coin, Gem, Star)

/// No rule applies the cards from `FreeUpgrades` on.
enum class CardEnum {
    None = -1,
    Power,
    AttackSpeed,
    Health,
    HealthRegen,
    Range,
    Cash,
    Crowns,
    CriticalChance,
    ExtraDefense,
    Shield,
    MaxUnit,
    FreeUpgrades,
    CriticalCrown,
    Accelerator,
    StunChance,
    Resurrection,
    DeathRay,
    SuperUnit,
    Inferno,
    HeroMode,
    // Not a card but their number: counting from `Power` at 0, it comes to 20. It stays right only
    // as long as it is last and the cards have no gaps.
    MaxCardCount
};
BOOST_DESCRIBE_ENUM(CardEnum, None, Power, AttackSpeed, Health, HealthRegen, Range, Cash, Crowns, CriticalChance,
                    ExtraDefense, Shield, MaxUnit, FreeUpgrades, CriticalCrown, Accelerator, StunChance, Resurrection,
                    DeathRay, SuperUnit, Inferno, HeroMode, MaxCardCount)

/// No rule applies the four cost decreases.
enum class WorkshopUpgrade {
    Power,
    AttackSpeed,
    CriticalChance,
    CriticalFactor,
    MoveSpeed,
    AttackRange,
    ProjectileSpeed,
    AreaDamageRadius,
    RicochetChance,
    RicochetCount,
    MultishotCount,
    MultishotChance,
    Health,
    HealthRegen,
    DefensePercentage,
    Armor,
    KnockbackChance,
    KnockbackForce,
    ReviveChance,
    CashKillBonus,
    CashLevelBonus,
    CrownsKillBonus,
    CrownsLevelBonus,
    PowerCostDecrease,
    HealthCostDecrease,
    AttackSpeedCostDecrease,
    UnitCostDecrease,
    MaxUnit,
    InterestPerLevel,
    StartCash,
    // Unlike in the other enumerations with such an entry, this one stands at the end, as 30. An
    // upgrade inserted before it would change its number.
    NONE
};
BOOST_DESCRIBE_ENUM(WorkshopUpgrade, Power, AttackSpeed, CriticalChance, CriticalFactor, MoveSpeed, AttackRange,
                    ProjectileSpeed, AreaDamageRadius, RicochetChance, RicochetCount, MultishotCount, MultishotChance,
                    Health, HealthRegen, DefensePercentage, Armor, KnockbackChance, KnockbackForce, ReviveChance,
                    CashKillBonus, CashLevelBonus, CrownsKillBonus, CrownsLevelBonus, PowerCostDecrease,
                    HealthCostDecrease, AttackSpeedCostDecrease, UnitCostDecrease, MaxUnit, InterestPerLevel, StartCash,
                    NONE)

/// The offers that the sale popup can show.
enum class SaleCategory { NONE, COMBO_NO_ADS, STARTER_PACK, SPEED_FOREVER, EPIC_PACK };
// `EPIC_PACK` is not among the answers of `GetIAPCatagoryPopupOnBackMainMenu`;
// `CanShowPopupEpicPack` decides on that offer.
BOOST_DESCRIBE_ENUM(SaleCategory, NONE, COMBO_NO_ADS, STARTER_PACK, SPEED_FOREVER, EPIC_PACK)

}  // namespace Game
