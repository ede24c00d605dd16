#pragma once

#include <memory>

#include "game/core/Enums.h"
#include "game/core/attributes/BaseAttributes.h"

namespace Game {

class IEntity;

/// What all of one unit's shots and blades deal. It reads the stat block anew each time, and outlives the unit while
/// one of its shots is in flight.
class Bullet {
public:
    Bullet(bool ofAlly, WeaponType type, std::shared_ptr<const BaseAttributes> attributes)
        : weaponType(type), isAlly(ofAlly), _attributes(std::move(attributes)) {}
    virtual ~Bullet() = default;

    /// An ally rolls for a critical hit on each call.
    float Damage() const { return _attributes->GetPower(); }
    float Speed() const { return _attributes->GetProjectileSpeed(); }
    float AreaDamageRadius() const { return _attributes->GetAreaDamageRadius(); }
    int RecochetCount() const { return _recochetCount; }
    void SetRicochetCount(int count) { _recochetCount = count; }
    bool IsRangeWeapon() const { return weaponType >= WeaponType::BOW; }

    virtual void DealDamageToEntity(IEntity& entityTarget, bool playAudio) const;

    const WeaponType weaponType;
    /// The shooter's side.
    const bool isAlly;

private:
    std::shared_ptr<const BaseAttributes> _attributes;
    int _recochetCount = 0;
};

}  // namespace Game
