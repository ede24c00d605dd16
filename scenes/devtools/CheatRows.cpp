/*
 * Turns an object handed in by the caller into one row of the cheat menu: a plain button, a number
 * to type, a list to choose from, or a note. Each row builder docks the object to the top at a
 * fixed height, hangs its widgets below it, then adds the row component and stores pointers to
 * those widgets in it. The two rows that take a value get their columns from one shared helper.
 */
#include "scenes/devtools/CheatRows.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "scenes/ui/kit/Buttons.h"

namespace Scenes {
namespace {

constexpr float kRowHeight = 116;
constexpr float kTextSize = 36;
constexpr Insets kBoxMargins{.left = 22, .right = 22};

/// The three columns of a row that takes a value.
struct ValueRow {
    Text& name;
    RectTransform& value;
    Button& button;
};

// The value column's right inset of 166 makes room for the button: 140 wide plus its margin of 14
// is 154, which leaves a gap of 12. Change these numbers together.
ValueRow BuildValueRow(SceneObject& root, std::string labelName, std::string valueName) {
    RectTransform& row = RectTransform::Of(root).DockTop(kRowHeight);
    Panel(row, "ui/panel", Palette::kRow);
    RectTransform& name = row.AddChild(std::move(labelName)).StretchBetween({0, 0}, {0.38f, 1}, {26, 0, 10, 0});
    RectTransform& value = row.AddChild(std::move(valueName)).StretchBetween({0.38f, 0}, {1, 1}, {0, 14, 166, 14});
    RectTransform& button = row.AddChild("_button").DockRight(140, {0, 12, 14, 12});
    return {Label(name, "", kTextSize, TextAlign::Left), value, TextButton(button, Palette::kGreen, "GO", 40).button};
}

}  // namespace

DevTools::CheatButton& BuildCheatButton(SceneObject& root) {
    const ButtonParts parts = PlainButton(RectTransform::Of(root).DockTop(104).AddChild("_button"), Palette::kBlue);
    auto& row = root.Add<DevTools::CheatButton>();
    row._button = &parts.button;
    row._cheatNameText = &parts.AddLabel("_cheatNameText", "", 40);
    return row;
}

DevTools::CheatCommand& BuildCheatCommand(SceneObject& root) {
    const ValueRow parts = BuildValueRow(root, "_cheatName", "_inputField");
    auto& row = root.Add<DevTools::CheatCommand>();
    row._cheatName = &parts.name;
    row._inputField = &InputField(parts.value, "Number", kTextSize);
    row._button = &parts.button;
    return row;
}

DevTools::CheatOptions& BuildCheatOptions(SceneObject& root) {
    const ValueRow parts = BuildValueRow(root, "_cheatNameText", "_dropdown");
    Panel(parts.value, "ui/panel", Palette::kWell);
    // The caption's right inset of 70 keeps a long choice from running under this arrow.
    RectTransform& arrow = parts.value.AddChild("Arrow").Place(Anchor::kRight, {-40, 0}, {44, 44});
    Picture(arrow, "ui/dropdown_arrow");
    RectTransform& caption = parts.value.AddChild("Caption").Stretch({.left = kBoxMargins.left, .right = 70});

    auto& row = root.Add<DevTools::CheatOptions>();
    row._cheatNameText = &parts.name;
    row._dropdown = &parts.value.Add<Dropdown>();
    row._dropdown->caption = &Label(caption, "", kTextSize, TextAlign::Left);
    row._button = &parts.button;
    return row;
}

DevTools::CheatNoteText& BuildCheatNoteText(SceneObject& root) {
    RectTransform& text = RectTransform::Of(root).DockTop(76).AddChild("_noteText").Stretch({.top = 16});
    auto& row = root.Add<DevTools::CheatNoteText>();
    row._noteText = &Paragraph(text, "", 34);
    return row;
}

// Both labels are stretched over the box with the same margins, so typed text starts exactly where
// the hint stood. The caller sets up anything further, such as masking, on the returned field.
TextField& InputField(RectTransform& rect, std::string_view hint, float textSize) {
    Panel(rect, "ui/panel", Palette::kWell);
    auto& field = rect.Add<TextField>();
    field.placeholder = &Label(rect.AddChild("Hint").Stretch(kBoxMargins), hint, textSize, TextAlign::Left);
    field.placeholder->SetColor(Palette::kGrey.face);
    field.label = &Label(rect.AddChild("Typed").Stretch(kBoxMargins), "", textSize, TextAlign::Left);
    return field;
}

}  // namespace Scenes
