#pragma once

#include <memory>

#include "game/battle/entities/Bullet.h"

namespace Game {

/// A unit's weapon as the rules see it; a `WeaponView` wields it.
struct Weapon {
    Weapon(bool isAlly, WeaponType type, std::shared_ptr<const BaseAttributes> owner)
        : weaponType(type), attributes(std::move(owner)), bullet(std::make_shared<Bullet>(isAlly, type, attributes)) {}

    /// Attacks a second.
    float GetAttackSpeed() const { return attributes->GetAttackSpeed(); }
    float GetAttackDuration() const { return 1 / GetAttackSpeed(); }
    float GetAttackRange() const { return attributes->GetAttackRange(); }

    WeaponType weaponType;
    std::shared_ptr<const BaseAttributes> attributes;
    std::shared_ptr<Bullet> bullet;
};

}  // namespace Game
