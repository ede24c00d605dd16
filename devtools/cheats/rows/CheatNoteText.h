#pragma once

#include "devtools/cheats/rows/CheatUIElements.h"

namespace DevTools {

/// A caption over the rows that follow it.
class CheatNoteText final : public CheatUIElements {
public:
    void SetInfoText(const std::string& name) override;

    // Set by the scene.
    Text* _noteText = nullptr;
};

}  // namespace DevTools
