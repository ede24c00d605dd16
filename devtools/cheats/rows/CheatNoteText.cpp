/*
 * Shows a caption; the inherited AddCheat overloads do nothing here.
 */
#include "devtools/cheats/rows/CheatNoteText.h"

#include "engine/ui/Text.h"

namespace DevTools {

void CheatNoteText::SetInfoText(const std::string& name) {
    _noteText->SetText(name);
}

}  // namespace DevTools
