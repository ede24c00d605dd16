#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Game {

class BaseBulletBehaviour;
class Entity;
class IEntity;
struct Weapon;

/// The scene's half of a unit's weapon. The attack task starts an attack, and the events of the attack animation take
/// it through its stages; what happens at the active frame depends on the kind.
class WeaponView : public BehaviourBase {
public:
    static constexpr std::string_view ATTACK_SPEED_MULTIPLIER = "attack_speed_multiplier";

    /// Once for each unit that uses the template. The weapon is the unit's own.
    virtual void SetWeapon(std::shared_ptr<Entity> owner, const Weapon& ownWeapon, Animator& animator);
    virtual void SetTargetEntity(const std::shared_ptr<IEntity>& target);
    /// Aims at where the target is now, or was last seen.
    virtual void StartAttack(std::function<void()> onComplete);
    virtual void Fire() {}
    virtual std::string GetIDTweenAttack() const { return {}; }

    // The attack animation's events, in order.
    virtual void OnAttackBeginAction() { _isAttacking = true; }
    virtual void OnAttackActiveFrame();
    virtual void OnAttackActiveEnd() {}
    virtual void OnAttackCompleteAction();

    bool IsAttacking() const { return _isAttacking; }
    bool IsPause() const { return _isPause; }

    // Set by the scene.
    /// The pool that a bow takes its arrows from.
    WeaponType weaponType = WeaponType::SPEAR;
    Handle<AudioSource> attackAudioSource;
    /// A melee weapon's shape. It grows when the unit's range is longer than the `_builtReach` that it has at scale 1.
    SceneObject* _reachTransform = nullptr;
    float _builtReach = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnPauseGame(bool isPaused);
    virtual void OnUpgradeAtkSpd();
    /// Whenever the unit enters the field.
    virtual void Reset() {}
    /// The scale of a shape that reaches so many times as far.
    virtual Vec3 ScaleForReach(float factor) const { return Vec3(factor); }

    /// The attack speed, or 0 during a pause.
    float RunningSpeed() const;
    /// Null when there is none, or it has left the field.
    std::shared_ptr<IEntity> LiveTarget() const;
    /// A projectile at the point, ready for its `Launch`.
    BaseBulletBehaviour& Load(WeaponType pool, const SceneObject& point) const;

    std::shared_ptr<Entity> entity;
    const Weapon* weapon = nullptr;
    std::weak_ptr<IEntity> targetEntity;
    Vec3 _targetPosition{0};
    bool _isPause = false;
    Animator* _animator = nullptr;

private:
    bool _isAttacking = false;
    std::function<void()> OnAttackComplete;
};

}  // namespace Game
