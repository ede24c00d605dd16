/*
 * Sets up the developers' tools under one root: the debug overlay on an object of its own, and a
 * canvas with the cheat controller. The controller is added first, then the menu and the password
 * prompt are built below the canvas and store their widgets in it. Both layers start hidden, so
 * nothing of them shows until one is switched on.
 */
#include "scenes/devtools/DevTools.h"

#include "devtools/cheats/CheatController.h"
#include "devtools/overlay/DebuggerDisplay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "game/core/GameAssets.h"
#include "scenes/devtools/CheatRows.h"
#include "scenes/ui/kit/Buttons.h"
#include "scenes/ui/kit/Screens.h"

namespace Scenes {
namespace {

using DevTools::CheatController;

/// Over all of the game's interface, and under the loading screen.
constexpr int kSortingOrder = 90;

/// A hidden layer that dims and blocks the game.
RectTransform& AddLayer(RectTransform& canvas, std::string name) {
    // The layer is switched off before its contents are added, so callers fill a hidden object.
    RectTransform& layer = canvas.AddChild(std::move(name));
    layer.Object().SetActive(false);
    return layer;
}

void BuildMenu(RectTransform& canvas, CheatController& cheats) {
    RectTransform& layer = AddLayer(canvas, "cheatMenu");
    RectTransform& panel = AddPopupFrame(Backdrop(layer), {1000, 1600}, "CHEATS", Palette::kPurple).panel;
    panel.Stretch({40, 130, 40, 50});
    ScrollView& list = VerticalList(panel.AddChild("List").Stretch({36, 80, 36, 44}), 12);

    // The controller gets the whole layer, not the panel, so switching it also switches the
    // backdrop that covers the game.
    cheats.cheatMenu = &layer.Object();
    cheats.menuContent = &list.Content().Object();
    cheats.menuContent->SetName("menuContent");
    cheats._closeCheatMenuBtn = &CloseButton(panel, "_closeCheatMenuBtn").button;
    // These are functions, not finished objects: a row comes into being when one is called with an
    // object to build on.
    cheats._cheatButtonPrefab = BuildCheatButton;
    cheats._cheatCommandPrefab = BuildCheatCommand;
    cheats._cheatOptionsPrefab = BuildCheatOptions;
    cheats._cheatNoteTextPrefab = BuildCheatNoteText;
}

void BuildPrompt(RectTransform& canvas, CheatController& cheats) {
    RectTransform& layer = AddLayer(canvas, "_passwordCanvas");
    RectTransform& panel = AddPopupFrame(Backdrop(layer), {820, 480}, "DEVELOPERS", Palette::kPurple).panel;
    RectTransform& field = panel.AddChild("_inputPassword").DockTop(120, {70, 110, 70, 0});
    RectTransform& submit = panel.AddChild("_btnSubmitPassword").Place(Anchor::kBottom, {0, 130}, {380, 130});

    cheats._passwordCanvas = &layer.Object();
    cheats._inputPassword = &InputField(field, "Password", 52);
    cheats._inputPassword->isMasked = true;
    cheats._btnSubmitPassword = &TextButton(submit, Palette::kGreen, "OPEN", 56).button;
    cheats._btnClosePassword = &CloseButton(panel, "_btnClosePassword").button;
}

}  // namespace

void BuildDevTools(SceneObject& root) {
    root.AddChild("DebuggerDisplay").Add<DevTools::DebuggerDisplay>();

    RectTransform& canvas = RectTransform::Of(root.AddChild("CheatController"));
    canvas.Add<Canvas>(kSortingOrder);
    auto& cheats = canvas.Add<CheatController>();
    cheats.password = GameAssets::Get().settings.cheatPassword;
    BuildMenu(canvas, cheats);
    // The prompt is built after the menu and so lies above it if both are shown.
    BuildPrompt(canvas, cheats);
}

}  // namespace Scenes
