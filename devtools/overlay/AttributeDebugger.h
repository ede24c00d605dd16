#pragma once

#include "devtools/Prelude.h"
#include "engine/physics/Collider.h"
#include "game/core/BehaviourBase.h"

namespace Game {
class EntityView;
}

namespace DevTools {

/// Hands its unit to the `DebuggerDisplay` when it is tapped. Add it after the unit's view.
class AttributeDebugger final : public BehaviourBase, public ColliderClickListener {
public:
    void OnColliderClick() override;

    EntityView* entityView = nullptr;

private:
    void OnAttach() override;
};

}  // namespace DevTools
