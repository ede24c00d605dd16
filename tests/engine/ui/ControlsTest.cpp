/*
 * Drives toggles, a text field and a dropdown through simulated taps, keys and scrolling, and
 * checks their values, their visible parts and the events they send. Each test builds its control
 * on the fixture's canvas, wires up the parts by hand and then sends input to it.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTest.h"

namespace Testing {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, AToggleFlipsAloneAndStaysOnInAGroup) {
    auto& toggle = AddBox(_canvas).Add<Toggle>(true);
    auto& other = _canvas.AddChild("Other").DockTop(10).Add<Toggle>(true);
    SceneObject& mark = toggle.Object().AddChild("Mark");
    toggle.SetCheckMark(mark);
    Tap();
    EXPECT_FALSE(mark.IsActive());

    auto& group = _canvas.Add<ToggleGroup>();
    std::string changes;
    for (Toggle* member : {&toggle, &other}) {
        member->SetGroup(group);
        member->onValueChanged.Add([&](bool isOn) { changes += isOn ? "on " : "off "; });
    }
    // The first tap turns the toggle on, and the group turns the other one off before that change
    // is reported. The second tap hits a member that is already on, so it changes and reports
    // nothing.
    Tap();
    Tap();
    EXPECT_EQ(changes, "off on ");
    EXPECT_TRUE(toggle.IsOn() && mark.IsActive() && !other.IsOn());
}

TEST_F(ControlsTest, AFieldTakesTypingOnlyWhileFocusedAndMasksWholeCharacters) {
    RectTransform& box = AddBox(_canvas);
    // The box is off during the wiring, so the field is created with its label, placeholder and
    // mask already set.
    box.Object().SetActive(false);
    auto& field = box.Add<TextField>();
    field.label = &box.AddChild("Label").Add<Text>();
    field.placeholder = &box.AddChild("Hint").Add<Text>("Password");
    field.isMasked = true;
    box.Object().SetActive(true);
    std::string submitted;
    field.onSubmit.Add([&](const std::string& text) { submitted = text; });

    Send({.kind = Kind::Text, .text = "lost"});
    Tap();
    // Backspace must remove a whole "é", which takes two bytes in UTF-8. That leaves "aé": two
    // characters and two stars, though three bytes.
    Send({.kind = Kind::Text, .text = "aéé"});
    Send({Kind::Backspace});
    EXPECT_EQ(field.label->GetText(), "**");
    EXPECT_FALSE(field.placeholder->IsRunning());
    Send({Kind::Enter});
    EXPECT_EQ(submitted, "aé");

    Tap();
    EXPECT_TRUE(field.IsFocused());
    Tap({10, 10});
    EXPECT_EQ(TextField::Focused(), nullptr);
}

TEST_F(ControlsTest, ADropdownsListEscapesClipsAndCoversAndClosesWithItsControl) {
    RectTransform& box = AddBox(_canvas);
    box.Add<RectClip>();
    auto& dropdown = box.AddChild("Choice").Add<Dropdown>();
    dropdown.caption = &box.AddChild("Caption").Add<Text>();
    for (int i = 0; i < 20; ++i) dropdown.AddOption(std::to_string(i));
    RectTransform& cover = _canvas.AddChild("Cover").DockBottom(850);
    cover.Add<Canvas>(50);
    cover.Add<Image>();

    Tap();
    Send({.kind = Kind::Wheel, .position = {540, 800}, .scroll = {0, -50}});
    // The box's lower edge is at 860, so this is the middle of the seventh row below it, which
    // holds the last option after scrolling. The point lies outside the clip and under the cover,
    // which reaches up to 850.
    Tap({540, 860 - 6.5f * dropdown.rowHeight});
    EXPECT_EQ(dropdown.caption->GetText(), "19");
    EXPECT_FALSE(dropdown.IsOpen());

    Tap();
    Tap({10, 1900});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap();
    box.Object().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(SceneObject::FindByName("ChoiceList"), nullptr);
    EXPECT_EQ(dropdown.Value(), 19);
}

}  // namespace
}  // namespace Testing
