/*
 * Converts vectors to and from number arrays, and colours to and from hex strings. Malformed input
 * is reported through `json.Fail`.
 */
#include "engine/base/json/Json.h"

#include <charconv>

#include <fmt/format.h>

namespace Engine {

JsonValue JsonForm<Vec2>::Write(const Vec2& vector) {
    return JsonValue::Array({vector.x, vector.y});
}

void JsonForm<Vec2>::Read(const JsonReader& json, Vec2& vector) {
    // Goes through the array form, which insists on two items; starting from the current values
    // lets null leave the vector unchanged.
    std::array parts{vector.x, vector.y};
    json.Read(parts);
    vector = {parts[0], parts[1]};
}

JsonValue JsonForm<Vec3>::Write(const Vec3& vector) {
    return JsonValue::Array({vector.x, vector.y, vector.z});
}

void JsonForm<Vec3>::Read(const JsonReader& json, Vec3& vector) {
    if (json.IsNull()) return;
    const auto parts = json.Items();
    if (parts.size() != 2 && parts.size() != 3) json.Fail("expected 2 or 3 items");
    vector = {parts[0].Float(), parts[1].Float(), parts.size() == 3 ? parts[2].Float() : 0};
}

JsonValue JsonForm<Color>::Write(const Color& color) {
    // Clamping keeps each channel to two digits, and adding 0.5 rounds: 0.5 becomes 128, written
    // "80".
    const auto hex = [](float channel) { return fmt::format("{:02X}", TruncateToInt(Clamp01(channel) * 255 + 0.5)); };
    return '#' + hex(color.r) + hex(color.g) + hex(color.b) + (color.a < 1 ? hex(color.a) : "");
}

void JsonForm<Color>::Read(const JsonReader& json, Color& color) {
    const std::string& text = json.String();
    const char* end = text.data() + text.size();
    const bool hasAlpha = text.size() == 9;
    std::uint32_t bits = 0;
    // The length is tested before any character is accessed, and parsing must reach the end, so a
    // stray non-hex character fails.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
        json.Fail("expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    // With alpha, the low byte is split off: "#FF000080" gives the colour FF0000 and alpha
    // 128/255.
    color = hasAlpha ? Color::Hex(bits >> 8, (bits & 0xFF) / 255.0f) : Color::Hex(bits);
}

}  // namespace Engine
