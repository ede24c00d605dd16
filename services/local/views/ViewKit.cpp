/*
 * Builds the canvases, popups, texts and buttons that views are put together from. ShowView opens
 * a canvas under the system layer and hands its rect to the caller's function, which fills it
 * before the view is finished. The Add helpers work on the rect they are given and return the part
 * the caller goes on with, such as a dialog's body or a button.
 */
#include "services/local/views/ViewKit.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "services/local/SystemLayer.h"

namespace Services::Local {
namespace {

constexpr float kSmallestFont = 28;
constexpr float kLipHeight = 10;

/// Sinks a button's face into its lip while it is held.
class PressDown final : public Component, public PressHandler {
public:
    explicit PressDown(RectTransform& face) : _face(face) {}

    void OnPointerDown(const PointerEvent&) override { _face.SetAnchoredPosition({0, -kLipHeight}); }
    void OnPointerUp(const PointerEvent&) override { _face.SetAnchoredPosition({0, 0}); }

private:
    RectTransform& _face;
};

/// Draws a button of that family of pictures, and gives the room on its face.
RectTransform& AddButtonBody(RectTransform& rect, const std::string& pictures, const ButtonColors& colors) {
    rect.Add<Image>(pictures + "_lip", colors.lip);
    RectTransform& face = rect.AddChild("Face");
    // Face and shine take no touches, so a press lands on the rect itself, which carries PressDown
    // and the Button.
    face.Add<Image>(pictures + "_face", colors.face).takesTouches = false;
    face.AddChild("Shine").Add<Image>(pictures + "_shine").takesTouches = false;
    rect.Add<PressDown>(face);
    // The last inset is 8 + 10 = 18, which keeps the content clear of the lip.
    return face.AddChild("Content").Stretch({24, 8, 24, 8 + kLipHeight});
}

}  // namespace

SceneObject& ShowView(std::string name, Depth depth, const std::function<void(RectTransform&)>& build) {
    TemplateBuild view(std::move(name), &SystemLayer::Get().Object());
    build(view.Root().Add<Canvas>(static_cast<int>(depth)).GetRect());
    view.Finish();
    return view.Root();
}

void Dismiss(SceneObject& view) {
    // Hiding comes first, so the view does not depend on when the destruction takes effect to
    // leave the screen.
    view.SetActive(false);
    view.Destroy();
}

RectTransform& AddDialog(RectTransform& canvas, std::string_view title, float height) {
    canvas.AddChild("Dimmer").Add<Image>(kInk.WithAlpha(0.8f));
    RectTransform& body = canvas.AddChild("Body").Place(Anchor::kCentre, {0, 0}, {860, height});
    body.Add<Image>("ui/popup");
    RectTransform& ribbon = body.AddChild("Ribbon").Place(Anchor::kTop, {0, 0}, {640, 120});
    ribbon.Add<Image>("ui/ribbon", kBlue.face);
    AddHeading(ribbon.AddChild("Title").Stretch({80, 0, 80, 20}), title, 58);
    return body;
}

RectTransform& AddLine(RectTransform& parent, std::string name, float depth, float height) {
    return parent.AddChild(std::move(name)).DockTop(height, {60, depth - height / 2, 60});
}

Text& AddHeading(RectTransform& rect, std::string_view text, float size) {
    return rect.Add<Text>(text,
                          TextStyle{.fontSize = size, .wrap = true, .minFontSize = kSmallestFont, .richText = false});
}

Text& AddPlainText(RectTransform& rect, std::string_view text, float size, const Color& color) {
    Text& label = AddHeading(rect, text, size);
    // The heading's wrapping and shrinking stay; only the outline and the colour change.
    label.Style().outlineWidth = 0;
    label.SetColor(color);
    return label;
}

Button& AddButton(RectTransform& rect, std::string_view label, const ButtonColors& colors) {
    AddHeading(AddButtonBody(rect, "ui/button", colors), label, 54);
    return rect.Add<Button>();
}

Button& AddCloseButton(RectTransform& rect) {
    AddButtonBody(rect, "ui/round", kRed).Add<Image>("icons/close").preservesAspect = true;
    return rect.Add<Button>();
}

}  // namespace Services::Local
