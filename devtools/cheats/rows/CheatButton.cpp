/*
 * Labels the row and connects its button to the stored cheat.
 */
#include "devtools/cheats/rows/CheatButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace DevTools {

void CheatButton::SetInfoText(const std::string& name) {
    _cheatNameText->SetText(name);
    Object().SetName(name);
}

void CheatButton::OnCreate() {
    _button->onClick.Add(this, [this] {
        // Tested at the click, so the cheat may be added after OnCreate.
        if (CheatAction) CheatAction();
    });
}

}  // namespace DevTools
