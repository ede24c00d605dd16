#pragma once

#include "engine/base/Color.h"
#include "scenes/Prelude.h"

namespace Scenes {

/// The face of a button and the darker lip under it.
struct ButtonColors {
    Color face;
    Color lip;
};

/// The interface's colours.
namespace Palette {

inline constexpr Color kInk = Color::Hex(0x1E2140);
inline constexpr Color kWell = Color::Hex(0x232850);
inline constexpr Color kPanel = Color::Hex(0x2E3566);
inline constexpr Color kRow = Color::Hex(0x46519C);
inline constexpr Color kPopup = Color::Hex(0xFFF6E0);
/// A recess in a popup.
inline constexpr Color kPopupWell = Color::Hex(0xF0E0BC);
inline constexpr Color kSoftText = Color::Hex(0xC5CCF5);
/// Values on dark ground.
inline constexpr Color kValueText = Color::Hex(0x9CF08C);
inline constexpr Color kDimmer = Color::Hex(0x14162E, 0.8f);
/// Behind a popup that has no panel of its own.
inline constexpr Color kCurtain = kDimmer.WithAlpha(0.96f);

inline constexpr ButtonColors kGreen{Color::Hex(0x5CCB4E), Color::Hex(0x379A33)};
inline constexpr ButtonColors kGold{Color::Hex(0xFFC531), Color::Hex(0xE08E0B)};
inline constexpr ButtonColors kBlue{Color::Hex(0x3FA7FF), Color::Hex(0x1F6FD0)};
inline constexpr ButtonColors kRed{Color::Hex(0xFF5A5A), Color::Hex(0xC7323F)};
inline constexpr ButtonColors kPurple{Color::Hex(0xB86BFF), Color::Hex(0x7F3FD6)};
inline constexpr ButtonColors kGrey{Color::Hex(0x8C93AD), Color::Hex(0x636A85)};

}  // namespace Palette

}  // namespace Scenes
