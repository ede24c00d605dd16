#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "scenes/ui/kit/Palette.h"

namespace Game {
class ProgressBarSlice;
}

// The small pieces that screens are made of. Each function dresses the rectangle that it is given:
//
//     Label(panel.AddChild("_titleText").Place(Anchor::kTop, {0, -80}, {600, 90}), "PAUSED", 64);

namespace Scenes {

/// One line of white text with an ink edge, which shrinks to fit.
Text& Label(RectTransform& rect, std::string_view text, float size, TextAlign align = TextAlign::Centre);
/// Plain text that wraps and shrinks to fit; ink unless another colour is given.
Text& Paragraph(RectTransform& rect, std::string_view text, float size, const Color& color = Palette::kInk);
/// Makes `<sprite index=0>` show this currency.
Text& WithCurrency(Text& text, CurrencyType currency);
Sprite CurrencyIcon(CurrencyType currency);

/// A picture that keeps its proportions and lets touches through. The name may be empty.
Image& Picture(RectTransform& rect, std::string_view sprite, const Color& color = kWhite);
/// A picture that fills the rectangle, sliced if it has borders, and stops touches.
Image& Panel(RectTransform& rect, std::string_view sprite, const Color& color = kWhite);
/// A sunburst that turns slowly behind a prize.
Image& Rays(RectTransform& rect, const Color& color);

struct Counter {
    Image& icon;
    Text& text;
};

/// A dark capsule with a currency's icon on its left end and an amount. The names are those of the two objects.
Counter CurrencyCounter(RectTransform& rect, CurrencyType currency, std::string iconName, std::string textName);

ProgressBarSlice& ProgressBar(RectTransform& rect, const Color& color, float textSize);

/// A list that scrolls up and down. Add rows to its `Content()` with a height; it makes them as wide as itself.
ScrollView& VerticalList(RectTransform& rect, float spacing, const Insets& padding = {});

}  // namespace Scenes
