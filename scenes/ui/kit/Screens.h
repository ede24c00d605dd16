#pragma once

#include "scenes/ui/kit/Pieces.h"

namespace Scenes {

/// A hidden screen or popup that fills the canvas. Name it after its field in `PopupControl`.
template <class Screen>
Screen& AddScreen(RectTransform& canvas, std::string name) {
    RectTransform& rect = canvas.AddChild(std::move(name));
    rect.Object().SetActive(false);
    return rect.Add<Screen>();
}

inline RectTransform& RectOf(const Component& component) {
    return RectTransform::Of(component.Object());
}

/// The part of a screen that is clear of notches, system bars and the ad banner.
RectTransform& SafeArea(const Component& screen);

/// Dims and blocks all that lies under a popup, and gives its safe area.
RectTransform& Backdrop(const Component& popup, const Color& color = Palette::kDimmer);

/// A cream panel in the middle of the area with a title ribbon on its top edge, which takes the panel's top 70 units.
struct PopupFrame {
    RectTransform& panel;
    Text& title;
};

PopupFrame AddPopupFrame(RectTransform& area, Vec2 size, std::string_view title,
                         const ButtonColors& ribbon = Palette::kBlue);

/// A title ribbon; give it a rectangle 120 high.
Text& Ribbon(RectTransform& rect, std::string_view title, const Color& color);

}  // namespace Scenes
