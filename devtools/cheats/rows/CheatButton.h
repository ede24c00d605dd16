#pragma once

#include "devtools/cheats/rows/CheatUIElements.h"

namespace DevTools {

/// A row that is one button.
class CheatButton final : public CheatUIElements {
public:
    using CheatUIElements::AddCheat;

    void SetInfoText(const std::string& name) override;
    void AddCheat(Action action) override { CheatAction = std::move(action); }

    Action CheatAction;

    // Set by the scene.
    Button* _button = nullptr;
    Text* _cheatNameText = nullptr;

private:
    void OnCreate() override;
};

}  // namespace DevTools
