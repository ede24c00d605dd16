/*
 * Picks one of two colours for each part from `isToggled`; the main image must be set, while a
 * missing icon or text is skipped.
 */
#include "game/ui/widgets/ToggleButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

void ToggleButton::UpdateToggleState() {
    const ToggleButtonConfig& colors = toggleButtonConfig;
    mainBtnImg->SetColor(isToggled ? colors.mainToggledColor : colors.mainNormalColor);
    if (iconImg) iconImg->SetColor(isToggled ? colors.iconToggledColor : colors.iconNormalColor);
    if (textMesh) textMesh->SetColor(isToggled ? colors.textToggledColor : colors.textNormalColor);
}

}  // namespace Game
