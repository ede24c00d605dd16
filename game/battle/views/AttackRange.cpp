#include "game/battle/views/AttackRange.h"

#include "engine/physics/Collider.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/views/EntityView.h"
#include "game/core/attributes/BaseAttributes.h"
#include "game/core/run/GameData.h"

namespace Game {

float AttackRange::GetAttackRange() const {
    return EntitySrouce ? EntitySrouce->entity->GetAttribute()->GetAttackRange() : 0;
}

bool AttackRange::IsEnemiesInRange() const {
    return Physics::AnyInCircle(Object().Position(), GetAttackRange(), enemyEntitiesLayers);
}

bool AttackRange::IsTargetsInRange() const {
    return Physics::AnyInCircle(Object().Position(), GetAttackRange(), targetLayers);
}

bool AttackRange::IsTargetInRange(const IEntity& target) {
    if (EntitySrouce && &target == EntitySrouce->entity.get()) return true;
    if (HasLayer(targetLayers, Object().Layer())) return !CastToward(target.GetPosition()).empty();
    // Its own body cannot be in the way, so the first hit settles it. In a crowd that saves most of the search.
    const Vec2 origin = Object().Position();
    return Physics::AnyOnRay(origin, Vec2(target.GetPosition()) - origin, GetAttackRange(), targetLayers);
}

bool AttackRange::IsTargetSphereInRange(int targetID) const {
    const auto target = GameData().GetEntity(targetID);
    if (!target) return false;
    const Vec2 offset = target->GetPosition() - Object().Position();
    const float reach = GetAttackRange() + target->GetColliderRadius();
    return glm::dot(offset, offset) <= reach * reach;
}

std::span<const RayHit> AttackRange::CastToward(const Vec3& point) {
    const Vec2 origin = Object().Position();
    const int count = Physics::RayCast(origin, Vec2(point) - origin, GetAttackRange(), targetLayers, _raycastHits);
    std::span<const RayHit> hits(_raycastHits.data(), count);
    // A healer's targets are on its own layer, so its ray begins in its own body.
    if (!hits.empty() && &hits.front().collider->Owner() == &EntitySrouce->Object()) return hits.subspan(1);
    return hits;
}

}  // namespace Game
