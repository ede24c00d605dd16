/*
 * Shows or hides the tick by its colour alone, leaving its object active.
 */
#include "game/ui/widgets/ToggleButtonTick.h"

#include "engine/ui/Image.h"

namespace Game {

void ToggleButtonTick::UpdateToggleState() {
    tickImg->SetColor(isToggled ? kWhite : kClear);
}

void ToggleButtonTick::Reset() {
    ToggleButtonBase::Reset();
    const auto children = Object().Children();
    tickImg = children.size() > 1 ? children[1]->Get<Image>() : nullptr;
    // Stops the setup here, since `UpdateToggleState` uses the tick without checking it.
    if (!tickImg) throw std::logic_error(Object().Path() + " needs a second child with an image");
}

}  // namespace Game
