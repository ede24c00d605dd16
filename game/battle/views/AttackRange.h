#pragma once

#include <array>
#include <span>

#include "engine/physics/Physics.h"
#include "game/core/BehaviourBase.h"

namespace Game {

class EntityView;
class IEntity;

/// Tells what lies within a unit's attack range, measured from this object.
class AttackRange final : public BehaviourBase {
public:
    void Init(EntityView& view) { EntitySrouce = &view; }

    /// 0 without an owner.
    float GetAttackRange() const;
    LayerMask TargetLayers() const { return targetLayers; }
    LayerMask EnemyLayers() const { return enemyEntitiesLayers; }

    bool IsEnemiesInRange() const;
    bool IsTargetsInRange() const;
    /// Whether anything that the unit may target lies within range on the line to this one. It reaches itself always.
    bool IsTargetInRange(const IEntity& target);
    /// Whether the range's circle touches that of the target's body.
    bool IsTargetSphereInRange(int targetID) const;
    /// What the unit may target within range on the line to the point, nearest first. Valid until the next question.
    std::span<const RayHit> CastToward(const Vec3& point);

    EntityView* EntitySrouce = nullptr;

    // Set by the scene.
    LayerMask targetLayers = 0;
    LayerMask enemyEntitiesLayers = 0;

private:
    std::array<RayHit, 10> _raycastHits;
};

}  // namespace Game
