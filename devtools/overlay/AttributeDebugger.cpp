/*
 * Takes a tap on a unit's collider to the on-screen display, passing the unit's shared attributes
 * and the name of its type. The view is looked up once, on attaching.
 */
#include "devtools/overlay/AttributeDebugger.h"

#include "devtools/overlay/DebuggerDisplay.h"
#include "engine/base/Text.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/views/EntityView.h"

namespace DevTools {

void AttributeDebugger::OnAttach() {
    entityView = Object().Get<EntityView>();
}

void AttributeDebugger::OnColliderClick() {
    DebuggerDisplay* display = DebuggerDisplay::Instance();
    // The view may have no entity yet, or the scene no display; the tap then does nothing.
    if (!display || !entityView || !entityView->entity) return;
    const Entity& unit = *entityView->entity;
    display->SetDebugInfo(unit.GetAttribute(), ToText(unit.EntityUnitType()));
}

}  // namespace DevTools
