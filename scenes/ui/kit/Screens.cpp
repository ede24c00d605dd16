/*
 * Lays the common ground of screens and popups: a child that keeps to the safe area, a backdrop,
 * and a framed panel with a ribbon. A popup usually chains them, passing the area from `Backdrop`
 * to `AddPopupFrame`.
 */
#include "scenes/ui/kit/Screens.h"

#include "game/monetization/BannerSafeArea.h"

namespace Scenes {

RectTransform& SafeArea(const Component& screen) {
    RectTransform& area = RectOf(screen).AddChild("SafeArea");
    area.Add<BannerSafeArea>();
    return area;
}

RectTransform& Backdrop(const Component& popup, const Color& color) {
    // The image sits on the popup's own object, not in the safe area, so it also covers the
    // margins outside that area.
    RectOf(popup).Add<Image>(color);
    return SafeArea(popup);
}

PopupFrame AddPopupFrame(RectTransform& area, Vec2 size, std::string_view title, const ButtonColors& ribbon) {
    RectTransform& panel = area.AddChild("_mainRect").Place(Anchor::kCentre, {0, 0}, size);
    Panel(panel, "ui/popup");
    // A panel 880 wide gets a ribbon of 680, 100 short of each side.
    RectTransform& banner = panel.AddChild("Ribbon").Place(Anchor::kTop, {0, -6}, {size.x - 200, 120});
    return {panel, Ribbon(banner, title, ribbon.face)};
}

Text& Ribbon(RectTransform& rect, std::string_view title, const Color& color) {
    Panel(rect, "ui/ribbon", color).takesTouches = false;
    return Label(rect.AddChild("Title").Stretch({76, 0, 76, 20}), title, 60);
}

}  // namespace Scenes
