/*
 * Fills one line with a level and its value to two decimals, white and green if highlighted,
 * otherwise both gray.
 */
#include "game/ui/cards/ItemDetailCardLevel.h"

#include "engine/base/NumberText.h"
#include "engine/ui/Text.h"

namespace Game {

void ItemDetailCardLevel::SetData(int level, float value, bool isHighlight) {
    _txtLevel->SetText(fmt::format("Lv{}", level));
    _txtValue->SetText(FormatNumber(value, "0.00"));
    _txtLevel->SetColor(isHighlight ? kWhite : _gray);
    _txtValue->SetColor(isHighlight ? _green : _gray);
}

}  // namespace Game
