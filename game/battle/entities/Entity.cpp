/*
 * Holds a unit's health and life state and passes what must be seen on to its view. TakeDamage
 * leads to Dead once health runs out; Dead ends the life but keeps the view, and Destroy lets the
 * view go. From then on the unit answers with its last position.
 */
#include "game/battle/entities/Entity.h"

#include "engine/physics/RigidBody.h"
#include "game/battle/entities/Weapon.h"
#include "game/battle/views/EntityView.h"
#include "game/core/config/GameConfigs.h"

namespace Game {

bool Entity::IsAlly(Game::EntityUnitType type) {
    return IsAllyType(type);
}

void Entity::Initialize(EntityView& view, std::shared_ptr<BaseAttributes> baseAttribute,
                        Game::EntityUnitType entityUnitType, WeaponType weaponType) {
    _entityUnitType = entityUnitType;
    _weaponType = weaponType;
    SubscribeEvents();
    InitBaseStatus();
    _view = &view;
    _id = view.Object().InstanceId();
    _layer = view.Object().Layer();
    _attribute = std::move(baseAttribute);
    _health = _maxHealth = _attribute->GetMaxHealth();
    // The weapon shares the stat block, so later changes to it reach the unit's shots.
    _weapon = std::make_shared<Weapon>(IsAlly(), _weaponType, _attribute);
    // The entity must already belong to a shared pointer. Its health and weapon are set by now,
    // ready for the view to read.
    view.Initialize(shared_from_this());
    _color = view.BaseColor();
}

void Entity::RefillHealthOnUpgrade() {
    const float maxHealth = _attribute->GetMaxHealth();
    // Adds just the gain: at 60 of 100, a new maximum of 120 gives 80. The old maximum is replaced
    // only afterwards, since the gain is measured from it.
    RefillHealth(maxHealth - _maxHealth, false);
    _maxHealth = maxHealth;
}

void Entity::RefillHealth(float amount, bool hasEffect) {
    const float maxHealth = _attribute->GetMaxHealth();
    if (!IsAlive() || _health == maxHealth) return;
    _health = std::clamp(_health + amount, 0.0f, maxHealth);
    UpdateHealthView(hasEffect);
}

bool Entity::IsFullHealth() const {
    return _health >= _attribute->GetMaxHealth();
}

void Entity::UpdateHealthView(bool visualHeal) {
    if (_view) _view->UpdateHealthView(visualHeal, _health);
}

void Entity::TakeDamage(float damage, bool playAudio) {
    if (!IsAlive()) return;
    _health -= damage;
    UpdateHealthView(false);
    _view->TakeDamage(playAudio);
    // The view has shown the hit before death is handled.
    if (_health <= 0) Dead(true);
}

void Entity::Dead(bool hasEffect) {
    if (!IsAlive()) return;
    // Cleared before the view is told, so a call that comes back here stops at the check above.
    _baseStatus.SetLive(false);
    _view->Dead(hasEffect);
}

void Entity::Destroy() {
    // Tests the view and not the life, because a dead unit still has a view to remove.
    if (!_view) return;
    _baseStatus.SetLive(false);
    // Must be read while the view is still set.
    _lastPosition = GetPosition();
    // The handle is emptied first, so a nested call returns at once.
    std::exchange(_view, nullptr)->Destroy();
}

Vec3 Entity::GetPosition() const {
    const EntityView* view = _view.Get();
    return view ? view->Object().Position() : _lastPosition;
}

void Entity::SetPosition(const Vec3& position) {
    if (!IsAlive()) return;
    // Otherwise the body would carry its old speed on from the new place.
    _view->Rigidbody2D().SetVelocity(Vec2(0));
    _view->Object().SetPosition(position);
}

bool Entity::IsRangedUnit() const {
    return BehaviourBase::Configs().GetUnitData(_entityUnitType)->CharacterType == CharacterType::Ranged;
}

void Entity::BackToIdle() {
    if (IsAlive()) _view->Reset(true);
}

float Entity::GetColliderRadius() const {
    return _attribute->GetRadius();
}

void Entity::KnockBack(const Vec3& direction, float force) {
    if (IsAlive()) _view->KnockBack(direction, force);
}

}  // namespace Game
