#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "game/core/Enums.h"

namespace Game {

class BaseAttributes;

/// Anything on the field that can be hit: a unit or a brick. The run's registry finds it by its object's id.
class IEntity {
public:
    virtual ~IEntity() = default;

    virtual float GetHealth() const = 0;
    virtual void TakeDamage(float damage, bool playAudio) = 0;
    /// Null for a brick.
    virtual std::shared_ptr<BaseAttributes> GetAttribute() const = 0;
    virtual bool IsAlly() const = 0;
    virtual Vec3 GetPosition() const = 0;
    virtual EntityUnitType GetEntityUnitType() const = 0;
    /// Dies now, whatever its health.
    virtual void Dead(bool hasEffect) = 0;
    /// Also stops its body.
    virtual void SetPosition(const Vec3& position) = 0;
    virtual bool IsFullHealth() const = 0;
    virtual void RefillHealth(float amount, bool hasEffect) = 0;
    /// Its object's physics layer.
    virtual int GetLayer() const = 0;
    /// Its object's instance id, which is its key in the registry.
    virtual int GetID() const = 0;
    /// Whether its object is gone.
    virtual bool IsDestroyed() const = 0;
    virtual bool IsRangedUnit() const = 0;
    /// Starts its behaviour over.
    virtual void BackToIdle() = 0;
    /// Takes it off the field. The registry calls this.
    virtual void Destroy() = 0;
    virtual float GetColliderRadius() const = 0;
    virtual Color GetColor() const = 0;
    virtual void KnockBack(const Vec3& direction, float force) = 0;
};

}  // namespace Game
