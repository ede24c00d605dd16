#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/core/Enums.h"
#include "game/core/Prelude.h"

namespace Game {

class EntityView;

/// Makes unit views outside the pools. The battle itself takes all of its views from them.
class EntityInitSystem final : public Component {
public:
    struct ViewTemplate {
        EntityUnitType EntityType;
        Template<EntityView> recipe;
    };

    static EntityInitSystem* Instance();

    /// A copy of the type's first template, at the top level whatever the parent; null when the type has none.
    EntityView* InitEntity(EntityUnitType type, SceneObject* parent, const Vec3& position, const Quat& rotation) const;

    // Set by the scene.
    std::vector<ViewTemplate> entityViews;

private:
    void OnCreate() override;
};

}  // namespace Game
