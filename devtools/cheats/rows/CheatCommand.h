#pragma once

#include "devtools/cheats/rows/CheatUIElements.h"

namespace DevTools {

/// A row whose button runs a cheat with what was typed beside it.
class CheatCommand final : public CheatUIElements {
public:
    using CheatUIElements::AddCheat;

    void SetInfoText(const std::string& name) override;
    void AddCheat(TextAction action) override { _action = std::move(action); }

    // Set by the scene.
    TextField* _inputField = nullptr;
    Text* _cheatName = nullptr;
    Button* _button = nullptr;

private:
    void OnCreate() override;

    TextAction _action;
};

}  // namespace DevTools
