/*
 * Labels the row and hands the field's text to the stored action, unparsed and as it stands at the
 * click.
 */
#include "devtools/cheats/rows/CheatCommand.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace DevTools {

void CheatCommand::SetInfoText(const std::string& name) {
    _cheatName->SetText(name);
    Object().SetName(name);
}

void CheatCommand::OnCreate() {
    _button->onClick.Add(this, [this] {
        if (_action) _action(_inputField->GetText());
    });
}

}  // namespace DevTools
