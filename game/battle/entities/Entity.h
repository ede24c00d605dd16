#pragma once

#include <memory>

#include "engine/base/Handle.h"
#include "game/battle/IEntity.h"
#include "game/battle/entities/BaseStatus.h"

namespace Game {

class EntityView;
struct Weapon;

/// The rules' half of a unit: its health, stats and weapon. Make it with `std::make_shared`. It serves for one life;
/// when that ends it lets go of its view, which the pool gives to another unit, and nothing affects it any more.
class Entity : public IEntity, public Tracked, public std::enable_shared_from_this<Entity> {
public:
    static bool IsAlly(Game::EntityUnitType type);

    /// Takes the view, which has just come from the pool, and joins the run's registry.
    virtual void Initialize(EntityView& view, std::shared_ptr<BaseAttributes> baseAttribute,
                            Game::EntityUnitType entityUnitType, WeaponType weaponType);

    float Health() const { return _health; }
    /// The maximum as of the last upgrade that it heard of.
    float MaxHealth() const { return _maxHealth; }
    Game::EntityUnitType EntityUnitType() const { return _entityUnitType; }
    /// Null once the unit has left the field.
    EntityView* View() const { return _view.Get(); }
    virtual const Weapon* GetWeaponData() const { return _weapon.get(); }
    virtual const BaseStatus& GetBaseStatus() const { return _baseStatus; }

    /// Heals by as much as the maximum has risen.
    virtual void RefillHealthOnUpgrade();
    virtual void UpdateHealthView(bool visualHeal);

    float GetHealth() const override { return _health; }
    void TakeDamage(float damage, bool playAudio) override;
    std::shared_ptr<BaseAttributes> GetAttribute() const override { return _attribute; }
    bool IsAlly() const override { return IsAlly(_entityUnitType); }
    /// After it has left the field, where it was last.
    Vec3 GetPosition() const override;
    Game::EntityUnitType GetEntityUnitType() const override { return _entityUnitType; }
    void Dead(bool hasEffect) override;
    void SetPosition(const Vec3& position) override;
    bool IsFullHealth() const override;
    void RefillHealth(float amount, bool hasEffect) override;
    int GetLayer() const final { return _layer; }
    int GetID() const final { return _id; }
    bool IsDestroyed() const final { return !_view; }
    bool IsRangedUnit() const final;
    void BackToIdle() override;
    void Destroy() override;
    float GetColliderRadius() const override;
    Color GetColor() const override { return _color; }
    void KnockBack(const Vec3& direction, float force) override;

    /// Its death has started a revive.
    bool isRevived = false;

protected:
    virtual void SubscribeEvents() {}
    virtual void InitBaseStatus() { _baseStatus = {}; }
    bool IsAlive() const { return _baseStatus.Live() && _view; }

private:
    float _health = 0;
    float _maxHealth = 0;
    Game::EntityUnitType _entityUnitType = Game::EntityUnitType::NONE;
    WeaponType _weaponType = WeaponType::SPEAR;
    std::shared_ptr<BaseAttributes> _attribute;
    std::shared_ptr<const Weapon> _weapon;
    BaseStatus _baseStatus;
    std::unique_ptr<StatusEffect> _statusEffect;
    Handle<EntityView> _view;

    // What is still known of the view after letting go of it.
    int _id = 0;
    int _layer = 0;
    Color _color;
    Vec3 _lastPosition{0};
};

}  // namespace Game
