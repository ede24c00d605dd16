#pragma once

#include "engine/ui/Button.h"
#include "game/monetization/analytics/UIButtonTracking.h"
#include "game/ui/widgets/ButtonPressDown.h"
#include "scenes/ui/kit/Pieces.h"

namespace Scenes {

using Placement = ScreenPlacement;

/// A button that presses down and can be greyed, while it is being built.
struct ButtonParts {
    /// A label on the face that is greyed with the button. It fills the face, or the share between two fractions of
    /// its width.
    Text& AddLabel(std::string name, std::string_view text, float size, float from = 0, float to = 1) const;
    /// A square picture on the face, at a fraction of its width.
    Image& AddIcon(std::string_view sprite, float size, float at = 0.5f) const;
    /// Reports each press to analytics.
    const ButtonParts& Tracked(Placement placement, std::string name) const;

    Button& button;
    ButtonPressDown& view;
    /// What sinks when it is pressed; put labels and icons on it.
    RectTransform& face;
};

/// Give these a rectangle that has its size.
ButtonParts PlainButton(RectTransform& rect, const ButtonColors& colors);
ButtonParts TextButton(RectTransform& rect, const ButtonColors& colors, std::string_view text, float size);
ButtonParts IconButton(RectTransform& rect, const ButtonColors& colors, std::string_view icon);
ButtonParts RoundButton(RectTransform& rect, const ButtonColors& colors, std::string_view icon);
/// A button that plays a rewarded ad: the video icon and a text.
ButtonParts AdButton(RectTransform& rect, std::string_view text, float size);
/// The red cross on a panel's top right corner.
ButtonParts CloseButton(RectTransform& panel, std::string name);

}  // namespace Scenes
