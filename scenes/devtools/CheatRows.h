#pragma once

#include <string_view>

#include "devtools/cheats/rows/CheatButton.h"
#include "devtools/cheats/rows/CheatCommand.h"
#include "devtools/cheats/rows/CheatNoteText.h"
#include "devtools/cheats/rows/CheatOptions.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Prelude.h"

namespace Scenes {

// The templates of the cheat menu's rows.
DevTools::CheatButton& BuildCheatButton(SceneObject& root);
DevTools::CheatCommand& BuildCheatCommand(SceneObject& root);
DevTools::CheatOptions& BuildCheatOptions(SceneObject& root);
DevTools::CheatNoteText& BuildCheatNoteText(SceneObject& root);

/// A dark box to type in, which shows the hint while it is empty.
TextField& InputField(RectTransform& rect, std::string_view hint, float textSize);

}  // namespace Scenes
