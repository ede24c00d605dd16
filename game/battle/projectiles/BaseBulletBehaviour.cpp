/*
 * Arms projectiles and melee colliders with their shooter's data, sets projectiles flying and
 * turns contacts into damage. SetData has to come before Launch, because the flight reads the
 * stored target and speed. A contact passes through OpponentBehind, which yields an entity of the
 * other side or null, and only an entity is hurt.
 */
#include "game/battle/projectiles/BaseBulletBehaviour.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/battle/IEntity.h"
#include "game/battle/entities/Bullet.h"
#include "game/battle/pools/PoolsBulletController.h"
#include "game/core/run/GameData.h"

namespace Game {

void BaseBulletBehaviour::DespawnAllInFlight() {
    // Projectiles fly at the top level, and returning one takes it from there.
    const auto roots = App().GetScene().Roots();
    // Walks a copy, because each return changes the list of roots during the loop.
    for (const SceneObject* object : std::vector(roots.begin(), roots.end())) {
        if (auto* projectile = object->Get<BaseBulletBehaviour>()) projectile->Despawn();
    }
}

void BaseBulletBehaviour::OnCreate() {
    _rigidbody = Object().Get<RigidBody>();
}

void BaseBulletBehaviour::SetData(std::shared_ptr<const Bullet> data, const Vec3& targetPosition) {
    Arm(std::move(data), targetPosition);
    // Only a ranged weapon's projectile gets the time limit. A melee collider stays on its weapon.
    if (_bulletData->IsRangeWeapon()) StartRoutine(DespawnBulletDelay());
}

void BaseBulletBehaviour::Arm(std::shared_ptr<const Bullet> data, const Vec3& targetPosition) {
    _bulletData = std::move(data);
    _targetPosition = targetPosition;
    Object().SetLayer(Layers::ByName(_bulletData->isAlly ? BULLET_ALLY : BULLET_ENEMY));
}

Routine BaseBulletBehaviour::DespawnBulletDelay() {
    co_await Seconds(DEFAULT_LIFETIME);
    Despawn();
}

void BaseBulletBehaviour::Despawn() {
    // A hit, the time limit and DespawnAllInFlight can each end the same flight. An inactive
    // object counts as returned already, so the pool does not get it twice.
    if (!Object().IsActive()) return;
    ObjectPooling::PoolsBulletController::Instance()->Despawn(static_cast<int>(_bulletData->weaponType), *this);
}

void BaseBulletBehaviour::Launch() {
    FlyToward(_targetPosition);
}

void BaseBulletBehaviour::FlyToward(const Vec3& point) {
    const Vec2 direction = Normalized(point - Object().Position());
    Object().SetUp(direction);
    // The velocity is set once, so the shot does not follow a target that moves away.
    _rigidbody->SetVelocity(direction * _bulletData->Speed());
}

void BaseBulletBehaviour::FlyAhead() {
    _rigidbody->SetVelocity(Vec2(Object().Up()) * _bulletData->Speed());
}

void BaseBulletBehaviour::OnTriggerBegin(Collider& other) {
    if (const auto target = OpponentBehind(other)) _bulletData->DealDamageToEntity(*target, true);
}

std::shared_ptr<IEntity> BaseBulletBehaviour::OpponentBehind(const Collider& collider) const {
    const auto touched = GameData().GetEntity(collider.Owner().InstanceId());
    // Null data means that it was never armed, and then a contact finds no opponent.
    return touched && _bulletData && touched->IsAlly() != _bulletData->isAlly ? touched : nullptr;
}

}  // namespace Game
