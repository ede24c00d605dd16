#include "game/battle/weapons/SpearWeapon.h"

#include "engine/physics/Collider.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/entities/Weapon.h"
#include "game/battle/projectiles/SpearBullet.h"
#include "game/battle/views/AttackRange.h"
#include "game/battle/views/EntityView.h"

namespace Game {

void SpearWeapon::SetWeapon(std::shared_ptr<Entity> owner, const Weapon& ownWeapon, Animator& animator) {
    WeaponView::SetWeapon(std::move(owner), ownWeapon, animator);
    _spearBullet->SetData(weapon->bullet, Vec3(0));
}

void SpearWeapon::SetTargetEntity(const std::shared_ptr<IEntity>& target) {
    WeaponView::SetTargetEntity(target);
    _spearBullet->entityTargetID = target->GetID();
}

void SpearWeapon::Fire() {
    const auto target = LiveTarget();
    if (!target) return;
    AimTip(*target);
    _spearBullet->Launch();
}

// The tip stops where it meets the target, however close that has come. A unit also halts for another opponent that
// stands between it and a target out of reach; the thrust is then meant for that one.
void SpearWeapon::AimTip(const IEntity& target) {
    const auto idOf = [](const RayHit& hit) { return hit.collider->Owner().InstanceId(); };
    const auto hits = entity->View()->attackRange->CastToward(target.GetPosition());
    auto struck = std::ranges::find(hits, target.GetID(), idOf);
    if (struck == hits.end()) struck = hits.begin();

    const Vec3 origin = entity->GetPosition();
    const Vec3 fullThrust = origin + Normalized(target.GetPosition() - origin) * weapon->GetAttackRange();
    _spearBullet->entityTargetID = hits.empty() ? target.GetID() : idOf(*struck);
    _spearBullet->Object().SetPosition(hits.empty() ? fullThrust : Vec3(struck->point, origin.z));
}

void SpearWeapon::Reset() {
    _spearBullet->Object().SetActive(false);
}

}  // namespace Game
