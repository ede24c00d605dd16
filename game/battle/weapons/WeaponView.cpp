/*
 * Carries an attack from its start to its callback and keeps the animator's speed in step with
 * pauses and upgrades. `SetWeapon` supplies the data that the rest reads, `StartAttack` fixes the
 * aim and stores the callback, and the animation's events then fire and finish. `Load` hands the
 * stored aim to a projectile from the pool.
 */
#include "game/battle/weapons/WeaponView.h"

#include "engine/animation/Animator.h"
#include "game/battle/effects/Sounds.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/entities/Weapon.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/battle/pools/PoolsBulletController.h"
#include "game/core/Core.h"

namespace Game {

void WeaponView::OnEnable() {
    EventDispatcher().AddListener(EventName::PAUSE_GAME, this, &WeaponView::OnPauseGame);
    // After the data controller, which makes the upgrade on hearing the same event.
    EventDispatcher().AddListener(EventName::UPGRADE_ATKSPD, this, &WeaponView::OnUpgradeAtkSpd, 1);
    // A pause that began while this was disabled sent it no event, so the state is read here.
    _isPause = Gameplay().IsPaused();
    _isAttacking = false;
    targetEntity.reset();
    Reset();
}

void WeaponView::OnDisable() {
    EventDispatcher().RemoveListenersOf(this);
}

void WeaponView::SetWeapon(std::shared_ptr<Entity> owner, const Weapon& ownWeapon, Animator& animator) {
    entity = std::move(owner);
    weapon = &ownWeapon;
    _animator = &animator;
    _animator->SetFloat(ATTACK_SPEED_MULTIPLIER, weapon->GetAttackSpeed());
    if (_reachTransform) {
        // The shape never shrinks below its built size: with a built reach of 2, a range of 3
        // gives the factor 1.5, and a range of 1 gives 1, not 0.5.
        _reachTransform->SetLocalScale(ScaleForReach(std::max(1.0f, weapon->GetAttackRange() / _builtReach)));
    }
}

void WeaponView::SetTargetEntity(const std::shared_ptr<IEntity>& target) {
    targetEntity = target;
    _targetPosition = target->GetPosition();
}

void WeaponView::StartAttack(std::function<void()> onComplete) {
    OnAttackComplete = std::move(onComplete);
    // Without a live target the last recorded position stays, so the shot still has somewhere to
    // go.
    if (const auto target = LiveTarget()) _targetPosition = target->GetPosition();
}

void WeaponView::OnAttackActiveFrame() {
    Sounds::Play(attackAudioSource);
    Fire();
}

void WeaponView::OnAttackCompleteAction() {
    // Cleared before the callback, which may ask `IsAttacking` or start the next attack.
    _isAttacking = false;
    if (OnAttackComplete) OnAttackComplete();
}

void WeaponView::OnPauseGame(bool isPaused) {
    _isPause = isPaused;
    if (_animator) _animator->SetFloat(ATTACK_SPEED_MULTIPLIER, RunningSpeed());
}

void WeaponView::OnUpgradeAtkSpd() {
    if (_animator) _animator->SetFloat(ATTACK_SPEED_MULTIPLIER, weapon->GetAttackSpeed());
}

float WeaponView::RunningSpeed() const {
    return _isPause ? 0 : weapon->GetAttackSpeed();
}

std::shared_ptr<IEntity> WeaponView::LiveTarget() const {
    const auto target = targetEntity.lock();
    // A destroyed target can still be held by other owners, so a successful lock is not enough.
    return target && !target->IsDestroyed() ? target : nullptr;
}

BaseBulletBehaviour& WeaponView::Load(WeaponType pool, const SceneObject& point) const {
    auto& projectile = ObjectPooling::PoolsBulletController::Instance()->Spawn(static_cast<int>(pool), point.Position(),
                                                                               point.Rotation(), nullptr);
    projectile.SetData(weapon->bullet, _targetPosition);
    return projectile;
}

}  // namespace Game
