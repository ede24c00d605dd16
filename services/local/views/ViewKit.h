#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Namespace.h"

// What the local services' views are made of.
namespace Services::Local {

/// The views' sorting orders, all above the game's.
enum class Depth { Banner = 30000, Dialog, Ad, Toast };

inline constexpr Color kInk = Color::Hex(0x1E2140);
inline constexpr Color kPanel = Color::Hex(0x2E3566);
inline constexpr Color kRow = Color::Hex(0x46519C);
inline constexpr Color kSoftText = Color::Hex(0xC5CCF5);

struct ButtonColors {
    Color face;
    Color lip;
};

inline constexpr ButtonColors kGreen{Color::Hex(0x5CCB4E), Color::Hex(0x379A33)};
inline constexpr ButtonColors kGold{Color::Hex(0xFFC531), Color::Hex(0xE08E0B)};
inline constexpr ButtonColors kBlue{Color::Hex(0x3FA7FF), Color::Hex(0x1F6FD0)};
inline constexpr ButtonColors kRed{Color::Hex(0xFF5A5A), Color::Hex(0xC7323F)};

/// Shows a new canvas on the system layer, once `build` has filled it.
SceneObject& ShowView(std::string name, Depth depth, const std::function<void(RectTransform&)>& build);
/// Hides a view at once and destroys it.
void Dismiss(SceneObject& view);

/// Dims and blocks what lies below, and gives the body of a popup with a title on it.
RectTransform& AddDialog(RectTransform& canvas, std::string_view title, float height);
/// A line across its parent, with its middle `depth` below the top.
RectTransform& AddLine(RectTransform& parent, std::string name, float depth, float height);

/// White with an ink edge. Both kinds wrap and shrink to fit.
Text& AddHeading(RectTransform& rect, std::string_view text, float size);
Text& AddPlainText(RectTransform& rect, std::string_view text, float size, const Color& color);

Button& AddButton(RectTransform& rect, std::string_view label, const ButtonColors& colors);
Button& AddCloseButton(RectTransform& rect);

}  // namespace Services::Local
