#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "game/core/Enums.h"

namespace Game {

class AllyAttributes;
class EnemyAttributes;

/// One type of unit, allied or enemy. Lengths are in world units, and speeds for each second.
struct UnitData {
    /// A new stat block with these base values.
    std::shared_ptr<AllyAttributes> GetAllyAttribute(int unitAmount, int orderUnlock) const;
    std::shared_ptr<EnemyAttributes> GetEnemyAttribute(int unitAmount, int orderUnlock) const;

    EntityUnitType UnitId = EntityUnitType::NONE;
    std::string Name;
    std::string Description;
    float Radius = 0;
    float BasePower = 0;
    float BaseHealth = 0;
    float BaseAttackSpeed = 0;
    float MoveSpeed = 0;
    float RotateSpeed = 0;
    /// From the body's edge.
    float AttackDistance = 0;
    float ProjectileSpeed = 0;
    float AreaDamageRadius = 0;
    /// The icon and the portrait, which only allies have.
    Engine::Sprite Sprite;
    Engine::Sprite spriteLarge;
    Game::CharacterType CharacterType = Game::CharacterType::Melee;
    WeaponType weaponType = WeaponType::SPEAR;
};

}  // namespace Game
