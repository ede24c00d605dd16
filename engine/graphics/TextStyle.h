#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set. Sizes are in the units of the box that it is drawn in.
struct TextStyle {
    /// The height of an em; capitals are about three quarters of it.
    float fontSize = 40;
    Color color = kWhite;
    Color outlineColor = Color::Hex(0x1E2140);
    /// In ems, so that it follows the size; 0 for none.
    float outlineWidth = 0.12f;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// From one baseline to the next, in ems.
    float lineHeight = 1.2f;
    /// Breaks lines between words at the box's width.
    bool wrap = false;
    /// Above 0, the text shrinks from `fontSize` down to this size until it fits the box.
    float minFontSize = 0;
    /// Off, tags are shown as they are written.
    bool richText = true;
    /// What `<sprite index=N>` shows; when empty, the launch's `DefaultInlineSprites`.
    std::vector<Sprite> sprites;

    bool operator==(const TextStyle&) const = default;
};

/// The launch's list for `<sprite index=N>`. Fill it before any text is shown.
std::vector<Sprite>& DefaultInlineSprites();

}  // namespace Engine
