#include "game/battle/weapons/HealthWeapon.h"

#include "engine/animation/Tweens.h"
#include "game/battle/IEntity.h"
#include "game/battle/entities/Weapon.h"

namespace Game {

void HealthWeapon::Fire() {
    Tweens::Kill(*_healthCross);
    // A punch returns to the scale that it began with, so those that are cut short would add up.
    _healthCross->SetLocalScale(_crossScale);
    Tweens::PunchScale(*_healthCross, Vec3(1.25f), 0.6f, 2, 1);
    if (const auto patient = LiveTarget()) patient->RefillHealth(weapon->attributes->GetPower(), true);
}

}  // namespace Game
