/*
 * Small builders that add components to a rectangle the caller has already placed, then return a
 * reference so the caller can adjust the result or keep it in a screen's field. Text goes through
 * `Label` or `Paragraph`, and images through `Picture` or `Panel`, which differ in whether
 * proportions are kept and touches pass. The larger pieces, such as the counter and the progress
 * bar, are put together from those. Some read `rect.Size()`, so the rectangle needs its size
 * before the call.
 */
#include "scenes/ui/kit/Pieces.h"

#include "engine/scene/Time.h"
#include "engine/ui/LinearLayout.h"
#include "game/ui/widgets/ProgressBarSlice.h"

namespace Scenes {
namespace {

// The floor for shrinking, shared by labels and paragraphs. A text asked for at a size below 20
// would start under its own minimum.
constexpr float kSmallestText = 20;

// The angle is worked out from the clock, not added up, so it does not drift with the frame rate
// and sunbursts turn in step. `fmod` keeps it within one turn: at time 30, -420 becomes -60.
class SlowTurn final : public Component {
    void OnUpdate() override { Object().SetLocalRotation(RotationZ(std::fmod(Time::Now() * -14, 360.0f))); }
};

}  // namespace

Text& Label(RectTransform& rect, std::string_view text, float size, TextAlign align) {
    return rect.Add<Text>(text, TextStyle{.fontSize = size, .align = align, .minFontSize = kSmallestText});
}

Text& Paragraph(RectTransform& rect, std::string_view text, float size, const Color& color) {
    const TextStyle style{
        .fontSize = size, .color = color, .outlineWidth = 0, .wrap = true, .minFontSize = kSmallestText};
    return rect.Add<Text>(text, style);
}

Text& WithCurrency(Text& text, CurrencyType currency) {
    text.Style().sprites = {CurrencyIcon(currency)};
    return text;
}

Sprite CurrencyIcon(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Coin: return Sprite::Load("icons/coin");
        case CurrencyType::Gem: return Sprite::Load("icons/gem");
        case CurrencyType::Star: return Sprite::Load("icons/star");
    }
    // Reached by a value outside the three cases, which gets an empty sprite.
    return {};
}

Image& Picture(RectTransform& rect, std::string_view sprite, const Color& color) {
    // An empty name skips the load and leaves an empty sprite, for callers that set the picture
    // afterwards, as `CurrencyCounter` does.
    Image& image = rect.Add<Image>(sprite.empty() ? Sprite() : Sprite::Load(sprite), color);
    image.mode = Image::Mode::Stretched;
    image.preservesAspect = true;
    image.takesTouches = false;
    return image;
}

Image& Panel(RectTransform& rect, std::string_view sprite, const Color& color) {
    return rect.Add<Image>(sprite, color);
}

Image& Rays(RectTransform& rect, const Color& color) {
    // The turn is applied to the rectangle's own object, so children put under it would turn too.
    // Give the rays a rectangle of their own.
    rect.Add<SlowTurn>();
    return Picture(rect, "ui/rays", color);
}

Counter CurrencyCounter(RectTransform& rect, CurrencyType currency, std::string iconName, std::string textName) {
    // Icon and text are both measured from the height. At 76 the icon is 87.4 square, a little
    // taller than the capsule, and the text starts 79.8 from the left.
    const float height = rect.Size().y;
    Panel(rect, "ui/pill").takesTouches = false;
    RectTransform& iconRect = rect.AddChild(std::move(iconName));
    Image& icon = Picture(iconRect.Place(Anchor::kLeft, {height * 0.45f, 0}, Vec2(height * 1.15f)), "");
    icon.SetSprite(CurrencyIcon(currency));
    RectTransform& textRect = rect.AddChild(std::move(textName)).Stretch({height * 1.05f, 0, 20, 0});
    return {icon, Label(textRect, "0", height * 0.6f)};
}

ProgressBarSlice& ProgressBar(RectTransform& rect, const Color& color, float textSize) {
    // How much the track's art is shrunk or enlarged to reach the bar's height. The borders and
    // the fill's inset use the same factor, so a bar at half the art's height has half the border
    // and an inset of 3.
    const float scale = rect.Size().y / Sprite::Load("ui/bar_track").Size().y;
    auto& bar = rect.Add<ProgressBarSlice>();
    Image& track = Panel(rect, "ui/bar_track");
    bar._fillMask = &Panel(rect.AddChild("_fillMask").Stretch(Insets::All(6 * scale)), "ui/bar_fill", color);
    for (Image* image : {&track, bar._fillMask}) {
        image->borderScale = scale;
        image->takesTouches = false;
    }
    bar._progressTxt = &Label(rect.AddChild("_progressTxt"), "", textSize);
    return bar;
}

ScrollView& VerticalList(RectTransform& rect, float spacing, const Insets& padding) {
    auto& list = rect.Add<ScrollView>(ScrollView::Direction::Vertical);
    auto& column = list.Content().Add<ColumnLayout>(spacing);
    column.padding = padding;
    column.alignment = Anchor::kTop;
    column.stretchesAcross = true;
    // The content grows with its rows, which gives the scroll view its length to scroll.
    column.fitsContent = true;
    return list;
}

}  // namespace Scenes
