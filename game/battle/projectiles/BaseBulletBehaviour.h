#pragma once

#include <memory>
#include <string_view>

#include "engine/physics/Collider.h"
#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"

namespace Game {

class Bullet;
class IEntity;

/// Carries a unit's damage to what it touches: a pooled projectile, or a collider on a melee weapon. This kind flies
/// straight at its target and through everything, and hurts each opponent on its way.
class BaseBulletBehaviour : public BehaviourBase, public TriggerListener {
public:
    static constexpr std::string_view BRICK_TAG = "brick";
    static constexpr std::string_view BULLET_ALLY = "BulletAlly";
    static constexpr std::string_view BULLET_ENEMY = "BulletEnemy";
    /// Seconds of game time.
    static constexpr float DEFAULT_LIFETIME = 10;

    /// Returns every projectile on the field to its pool.
    static void DespawnAllInFlight();

    /// Once for each use. It takes its side's physics layer.
    virtual void SetData(std::shared_ptr<const Bullet> data, const Vec3& targetPosition);
    virtual void Launch();
    void OnTriggerBegin(Collider& other) override;

    const Bullet& bulletData() const { return *_bulletData; }

protected:
    void OnCreate() override;
    virtual Routine DespawnBulletDelay();

    /// `SetData` without the limit on its life.
    void Arm(std::shared_ptr<const Bullet> data, const Vec3& targetPosition);
    /// Returns it to its pool, unless it is there already.
    void Despawn();
    /// Turns toward the point and flies on that way.
    void FlyToward(const Vec3& point);
    /// Flies the way that it points.
    void FlyAhead();
    /// The unit or brick behind the collider, if that is on the field and on the other side.
    std::shared_ptr<IEntity> OpponentBehind(const Collider& collider) const;

    std::shared_ptr<const Bullet> _bulletData;
    Vec3 _targetPosition{0};
    /// Null on a melee weapon.
    RigidBody* _rigidbody = nullptr;
};

}  // namespace Game
