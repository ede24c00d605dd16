/*
 * Registers itself as the scene's instance when it is created, and copies a unit view from the
 * scene's list of templates on request.
 */
#include "game/battle/flow/EntityInitSystem.h"

#include "game/battle/views/EntityView.h"
#include "game/core/SceneInstance.h"

namespace Game {

EntityInitSystem* EntityInitSystem::Instance() {
    return SceneInstance<EntityInitSystem>::Get();
}

void EntityInitSystem::OnCreate() {
    SceneInstance<EntityInitSystem>::Set(this);
}

EntityView* EntityInitSystem::InitEntity(EntityUnitType type, SceneObject*, const Vec3& position,
                                         const Quat& rotation) const {
    const auto found = std::ranges::find(entityViews, type, &ViewTemplate::EntityType);
    // A type without a template ends here before anything is made, so callers must check for null.
    return found == entityViews.end() ? nullptr : &Instantiate(found->recipe, position, rotation);
}

}  // namespace Game
