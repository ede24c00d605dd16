/*
 * Keeps colours under names and converts them to and from a JSON object with one member per
 * colour. The constructor and `Read` both go through `SetColor`, which keeps the names unique and
 * sorted.
 */
#include "engine/graphics/Material.h"

#include "engine/base/json/Json.h"

namespace Engine {

Material::Material(std::initializer_list<std::pair<std::string_view, Color>> colors) {
    for (const auto& [property, color] : colors) SetColor(property, color);
}

std::optional<Color> Material::FindColor(std::string_view property) const {
    for (const auto& [name, color] : _colors) {
        if (name == property) return color;
    }
    return std::nullopt;
}

void Material::SetColor(std::string_view property, const Color& color) {
    // The first name not less than `property` is either the entry to replace or the place to
    // insert before. Thanks to this order, materials with the same colours compare equal however
    // they were set.
    const auto place = std::ranges::find_if(_colors, [&](const auto& entry) { return entry.first >= property; });
    if (place != _colors.end() && place->first == property) {
        place->second = color;
    } else {
        _colors.emplace(place, property, color);
    }
}

JsonValue JsonForm<Material>::Write(const Material& material) {
    JsonValue json = JsonValue::Object();
    for (const auto& [name, color] : material._colors) json.Set(name, ToJson(color));
    return json;
}

void JsonForm<Material>::Read(const JsonReader& json, Material& material) {
    for (const JsonReader& member : json.Members()) {
        const bool isKnown = member.Key() == Material::kBaseColor || member.Key() == Material::kOutlineColor;
        // Without strict reading, an unknown name is stored like the others.
        if (!isKnown && json.IsStrict()) member.Fail("unknown key");
        material.SetColor(member.Key(), member.As<Color>());
    }
}

}  // namespace Engine
