/*
 * Climbs from the object to the top of the hierarchy and stops at the first enabled group that is
 * switched off.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine {

bool CanvasGroup::AllowsInput(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->_isInteractable) return false;
    }
    return true;
}

}  // namespace Engine
