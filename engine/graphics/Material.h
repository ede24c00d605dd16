#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/json/JsonForm.h"

namespace Engine {

/// A look that renderers and texts share: colours by name. One that sets nothing changes nothing.
class Material {
public:
    /// Multiplies everything that a renderer draws, and the face of a text.
    static constexpr std::string_view kBaseColor = "_Base_Color";
    /// Takes the place of a text's outline colour.
    static constexpr std::string_view kOutlineColor = "_Outline_Color";

    Material() = default;
    Material(std::initializer_list<std::pair<std::string_view, Color>> colors);
    static Material Tinted(const Color& baseColor) { return {{kBaseColor, baseColor}}; }

    std::optional<Color> FindColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    /// The base colour; white when it has none.
    Color Tint() const { return FindColor(kBaseColor).value_or(kWhite); }
    void Clear() { _colors.clear(); }

    bool operator==(const Material&) const = default;

private:
    friend struct JsonForm<Material>;

    /// Sorted by name.
    std::vector<std::pair<std::string, Color>> _colors;
};

/// An object of its colours: {"_Base_Color": "#FF5A5A"}.
template <>
struct JsonForm<Material> {
    static JsonValue Write(const Material& material);
    static void Read(const JsonReader& json, Material& material);
};

}  // namespace Engine
