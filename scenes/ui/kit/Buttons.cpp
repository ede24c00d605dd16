/*
 * Assembles the kit's buttons from a still lip and a face that sinks onto it. `Assemble` does the
 * common work and the public functions add labels and icons to the face through `ButtonParts`. The
 * press view is told the colours for the enabled and the disabled state, and only what is put in
 * its lists is greyed. Icons are sized from the rectangle while building, so it must have its size
 * first.
 */
#include "scenes/ui/kit/Buttons.h"

namespace Scenes {
namespace {

/// How much of a button's height is its lip.
constexpr float kLip = 10;

/// `shape` names the three pictures, as in "ui/button" for "ui/button_lip", "_face" and "_shine".
ButtonParts Assemble(RectTransform& rect, const ButtonColors& colors, const std::string& shape) {
    auto& button = rect.Add<Button>();
    auto& view = rect.Add<ButtonPressDown>();
    view._button = &button;
    view._downDistance = kLip;
    view._textDisabledColor = Color::Hex(0xE2E5F0);

    // The lip is on the button's own object and stays put, while `Pressed` is a child that moves
    // by `kLip`.
    view._lip = &Panel(rect, shape + "_lip", colors.lip);
    view._lipEnabledColor = colors.lip;
    view._lipDisabledColor = Palette::kGrey.lip;

    RectTransform& pressed = rect.AddChild("Pressed");
    view._pressedRectTransform = &pressed;
    view._images = {&Panel(pressed, shape + "_face", colors.face)};
    view._bgEnabledColor = colors.face;
    view._bgDisabledColor = Palette::kGrey.face;
    // The face and the shine let touches pass, so that they land on the lip's panel, which does
    // not move under the finger.
    view._images.front()->takesTouches = false;
    Panel(pressed.AddChild("Shine"), shape + "_shine").takesTouches = false;

    // Ends `kLip` above the bottom, so contents are centred on the raised part: a button 100 high
    // has a face of 90.
    return {button, view, pressed.AddChild("Face").Stretch({0, 0, 0, kLip})};
}

}  // namespace

Text& ButtonParts::AddLabel(std::string name, std::string_view text, float size, float from, float to) const {
    // Only an edge that meets the button's own gets a margin. From 0.26 to 1 the label has none on
    // the left, next to the icon, and 16 on the right.
    const Insets margins{from == 0 ? 16.0f : 0, 0, to == 1 ? 16.0f : 0, 0};
    Text& label = Label(face.AddChild(std::move(name)).StretchBetween({from, 0}, {to, 1}, margins), text, size);
    view._texts.push_back(&label);
    return label;
}

// Not added to the view's images, so an icon keeps its colours when the button is greyed.
Image& ButtonParts::AddIcon(std::string_view sprite, float size, float at) const {
    return Picture(face.AddChild("Icon").Place({at, 0.5f}, {0, 0}, Vec2(size)), sprite);
}

// Returns the same parts for chaining. Called on a temporary, the result must be copied or used
// within the statement.
const ButtonParts& ButtonParts::Tracked(Placement placement, std::string name) const {
    button.Object().Add<UIButtonTracking>(placement, std::move(name));
    return *this;
}

ButtonParts PlainButton(RectTransform& rect, const ButtonColors& colors) {
    return Assemble(rect, colors, "ui/button");
}

ButtonParts TextButton(RectTransform& rect, const ButtonColors& colors, std::string_view text, float size) {
    const ButtonParts parts = PlainButton(rect, colors);
    parts.AddLabel("Label", text, size);
    return parts;
}

ButtonParts IconButton(RectTransform& rect, const ButtonColors& colors, std::string_view icon) {
    const ButtonParts parts = PlainButton(rect, colors);
    parts.AddIcon(icon, rect.Size().y * 0.62f);
    return parts;
}

// Sized by the width, not the height as in `IconButton`: the close button, 104 wide, gets an icon
// of about 58.
ButtonParts RoundButton(RectTransform& rect, const ButtonColors& colors, std::string_view icon) {
    const ButtonParts parts = Assemble(rect, colors, "ui/round");
    parts.AddIcon(icon, rect.Size().x * 0.56f);
    return parts;
}

// On a button of 400 x 100 the icon is 66 wide and centred at 64, so it ends at 97, just before
// the label starts at 104.
ButtonParts AdButton(RectTransform& rect, std::string_view text, float size) {
    const ButtonParts parts = PlainButton(rect, Palette::kGold);
    parts.AddIcon("icons/video_ad", rect.Size().y * 0.66f, 0.16f);
    parts.AddLabel("Label", text, size, 0.26f, 1);
    return parts;
}

ButtonParts CloseButton(RectTransform& panel, std::string name) {
    RectTransform& corner = panel.AddChild(std::move(name)).Place(Anchor::kTopRight, {-24, -24}, {104, 112});
    return RoundButton(corner, Palette::kRed, "icons/close");
}

}  // namespace Scenes
