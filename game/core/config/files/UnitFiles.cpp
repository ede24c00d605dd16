// The unit table, and the two files that pick allies from it.

#include "game/core/GameAssets.h"
#include "game/core/config/files/DataChecks.h"
#include "game/core/config/files/DataFiles.h"

namespace Game::DataFiles {
namespace {

UnitData ReadUnit(const JsonReader& json) {
    UnitData unit;
    // A power or move speed of 0 passes, so a unit may stand still. A radius, health, attack
    // speed, turning speed or attack distance of 0 fails.
    json.ReadFields({{"UnitId", unit.UnitId},
                     {"Name", unit.Name},
                     {"Description", unit.Description},
                     {"Radius", AboveZero(unit.Radius)},
                     {"BasePower", NotNegative(unit.BasePower)},
                     {"BaseHealth", AboveZero(unit.BaseHealth)},
                     {"BaseAttackSpeed", AboveZero(unit.BaseAttackSpeed)},
                     {"MoveSpeed", NotNegative(unit.MoveSpeed)},
                     {"RotateSpeed", AboveZero(unit.RotateSpeed)},
                     {"AttackDistance", AboveZero(unit.AttackDistance)},
                     {"ProjectileSpeed", NotNegative(unit.ProjectileSpeed)},
                     {"AreaDamageRadius", NotNegative(unit.AreaDamageRadius)},
                     {"Sprite", unit.Sprite},
                     {"spriteLarge", unit.spriteLarge},
                     {"CharacterType", unit.CharacterType},
                     {"weaponType", unit.weaponType}});
    RequireKeys(json, {"UnitId", "Name", "Radius", "BasePower", "BaseHealth", "BaseAttackSpeed", "MoveSpeed",
                       "RotateSpeed", "AttackDistance", "CharacterType", "weaponType"});
    // Relies on the order of EntityUnitType: a value placed before A1_Spear is refused, and one
    // placed after it passes.
    Check(json, unit.UnitId >= EntityUnitType::A1_Spear, ToText(unit.UnitId) + " is no unit type");
    // Depends on UnitId, so it follows the check that the id is given. Enemies may leave these
    // three out.
    if (IsAllyType(unit.UnitId)) RequireKeys(json, {"Description", "Sprite", "spriteLarge"});
    // This too relies on the order of an enum: BOW and the weapons after it must state a
    // projectile speed. A new weapon that needs none belongs before BOW.
    if (unit.weaponType >= WeaponType::BOW) RequireKeys(json, {"ProjectileSpeed"});
    return unit;
}

// The reader holds configs by reference and looks the type up when it reads an item. The unit
// table must be filled by then, and configs must outlive the reader.
auto AllyReader(const GameConfigs& configs) {
    return [&configs](const JsonReader& json) {
        const auto type = json.As<EntityUnitType>();
        Check(json, IsAllyType(type) && configs.GetUnitData(type), ToText(type) + " is no ally of the unit table");
        return type;
    };
}

// Refuses a curve that is given without keys; a curve that is left out never gets here and is up
// to RequireKeys.
auto CurveInto(Curve& curve) {
    return [&curve](const JsonReader& json) {
        json.Read(curve);
        Check(json, !curve.IsEmpty(), "the curve has no keys");
    };
}

}  // namespace

void ReadUnits(const JsonReader& json, GameAssets& assets) {
    UniqueListOf(assets.configs._unitDatas, ReadUnit, &UnitData::UnitId)(json);
    // Waits until the whole list is in, so the order of the units in the file does not matter.
    for (const EntityUnitType type : kTestEpisodeUnits) {
        Check(json, assets.configs.GetUnitData(type), "the test episode needs " + ToText(type));
    }
}

void ReadGame(const JsonReader& json, GameAssets& assets) {
    GameConfigs& configs = assets.configs;
    // The reader of startUnit looks into the same configs that are being filled here, but only at
    // the unit table, which ReadUnits has completed before.
    json.ReadFields({{"_maxAllyUnit", AboveZero(configs._maxAllyUnit)},
                     {"_tempSpeedScale", AboveZero(configs._tempSpeedScale)},
                     {"_tempSpeedScaleDuration", AboveZero(configs._tempSpeedScaleDuration)},
                     {"ForceCurve", CurveInto(configs.ForceCurve)},
                     {"MoveSmoothTime", NotNegative(configs.MoveSmoothTime)},
                     {"startUnit", ReadWith(configs.startUnit, AllyReader(configs))},
                     {"meleeFacingAngle", AboveZero(configs.meleeFacingAngle)},
                     {"rangeFacingAngle", AboveZero(configs.rangeFacingAngle)},
                     {"levelSpawnPos", configs.levelSpawnPos},
                     {"bulletPoolSize", NotNegative(configs.bulletPoolSize)},
                     {"entityPoolSize", NotNegative(configs.entityPoolSize)}});
    // The other values may be left out and keep the defaults of GameConfigs.
    RequireKeys(json, {"ForceCurve", "startUnit"});
}

void ReadWheel(const JsonReader& json, GameAssets& assets) {
    LuckySpinConfig& wheel = assets.luckySpinConfig;
    const auto readAlly = AllyReader(assets.configs);
    // _firstOrders may repeat a type, while _availableUnits may not; std::identity makes each type
    // its own key.
    json.ReadFields({{"_firstOrders", ListOf(wheel._firstOrders, readAlly)},
                     {"_availableUnits", UniqueListOf(wheel._availableUnits, readAlly, std::identity())},
                     {"curve", CurveInto(wheel.curve)},
                     {"stopCurve", CurveInto(wheel.stopCurve)},
                     {"duration", AboveZero(wheel.duration)},
                     {"round", NotNegative(wheel.round)}});
    RequireKeys(json, {"_firstOrders", "_availableUnits", "curve", "stopCurve"});
    // ListOf only asks for one item or more, so the exact count is checked here: five or seven
    // types fail, and six pass even if they are all the same.
    Check(json, wheel._firstOrders.size() == LuckySpinConfig::kSlotCount,
          FormatText("\"_firstOrders\" must fill the wheel's {0} slots", LuckySpinConfig::kSlotCount));
}

}  // namespace Game::DataFiles
