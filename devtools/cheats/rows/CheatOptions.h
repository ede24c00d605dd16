#pragma once

#include "devtools/cheats/rows/CheatUIElements.h"
#include "engine/base/OrderedMap.h"

namespace DevTools {

/// A row whose button runs the cheat that is chosen in its drop-down list, with that option's name.
class CheatOptions final : public CheatUIElements {
public:
    using CheatUIElements::AddCheat;

    void SetInfoText(const std::string& name) override;
    /// A name that is listed already is left as it is.
    void AddCheat(const std::string& name, TextAction action) override;

    // Set by the scene.
    Button* _button = nullptr;
    Text* _cheatNameText = nullptr;
    Dropdown* _dropdown = nullptr;

private:
    void OnCreate() override;
    void RunChosen() const;

    OrderedMap<std::string, TextAction> _cheatDictionary;
};

}  // namespace DevTools
