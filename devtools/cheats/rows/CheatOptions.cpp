/*
 * Keeps a drop-down list and a map of actions in step, so that the index chosen in one finds the
 * action in the other.
 */
#include "devtools/cheats/rows/CheatOptions.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace DevTools {

void CheatOptions::SetInfoText(const std::string& name) {
    _cheatNameText->SetText(name);
    Object().SetName(name);
}

void CheatOptions::AddCheat(const std::string& name, TextAction action) {
    // Only a new name is listed; a repeated one would shift the later indexes away from their
    // entries.
    if (_cheatDictionary.try_emplace(name, std::move(action)).second) _dropdown->AddOption(name);
}

void CheatOptions::OnCreate() {
    _button->onClick.Add(this, [this] { RunChosen(); });
}

void CheatOptions::RunChosen() const {
    // Without options there is no entry to index.
    if (_cheatDictionary.empty()) return;
    const auto& [name, action] = _cheatDictionary.begin()[_dropdown->Value()];
    action(name);
}

}  // namespace DevTools
