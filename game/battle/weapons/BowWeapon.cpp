/*
 * Aims at the target position, shoots a volley from a routine, and hides the arrow on the string
 * until the attack completes.
 */
#include "game/battle/weapons/BowWeapon.h"

#include "engine/scene/Application.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/entities/Weapon.h"
#include "game/battle/projectiles/BaseBulletBehaviour.h"
#include "game/core/Core.h"

namespace Game {

void BowWeapon::Fire() {
    _arrowTransform->SetUp(Normalized(Vec2(_targetPosition - _arrowTransform->Position())));
    StartRoutine(ShootVolley());
    _arrowFake->SetActive(false);
}

void BowWeapon::OnAttackCompleteAction() {
    WeaponView::OnAttackCompleteAction();
    _arrowFake->SetActive(true);
}

Routine BowWeapon::ShootVolley() {
    // The count is rolled once, and the loop runs one time more: a roll of 2 shoots three arrows,
    // the last 0.304 s after the first.
    for (int extra = GetShotCount(); extra >= 0; --extra) {
        BaseBulletBehaviour& arrow = Load(weaponType, *_arrowTransform);
        // Rolled for each arrow, before its launch.
        weapon->bullet->SetRicochetCount(GetRicochetCount());
        arrow.Launch();
        co_await Seconds(_arrowSpawnRate);
    }
}

int BowWeapon::GetShotCount() const {
    return RollCount(GameData().forceAdditionalShot, WorkshopUpgrade::MultishotChance, WorkshopUpgrade::MultishotCount);
}

int BowWeapon::GetRicochetCount() const {
    return RollCount(GameData().forceRicochetCount, WorkshopUpgrade::RicochetChance, WorkshopUpgrade::RicochetCount);
}

int BowWeapon::RollCount(int forced, WorkshopUpgrade chance, WorkshopUpgrade count) const {
    if (!entity->IsAlly()) return 0;
    if (forced > 0) return forced;
    // A chance of 0.3 becomes 30, and a draw above 30 yields nothing extra. Opponents and forced
    // counts never get this far.
    if (App().GetRandom().Range(0.0f, 100.0f) > Data().GetWorkShopValue(chance) * 100) return 0;
    return TruncateToInt(Data().GetWorkShopValue(count));
}

}  // namespace Game
