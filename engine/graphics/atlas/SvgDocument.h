#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/atlas/Bitmap.h"

namespace Engine {

/// The text of an SVG picture: the attributes of its root, and its pixels at any size.
class SvgDocument {
public:
    explicit SvgDocument(std::string text) : _text(std::move(text)) {}

    /// The numbers in an attribute of the root; none when it is absent, and nothing when it holds anything else.
    std::optional<std::vector<float>> Numbers(std::string_view attribute) const;
    /// The picture of that native size, stretched to exactly that many pixels; empty when it cannot be drawn.
    Bitmap Rasterise(Vec2 nativeSize, glm::ivec2 pixels) const;

private:
    /// The attribute's value, as a view into the text.
    std::optional<std::string_view> Find(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string_view value);

    std::string _text;
};

}  // namespace Engine
