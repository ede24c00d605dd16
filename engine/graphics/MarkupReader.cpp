/*
 * Splits a text into characters and sprites, cutting each piece off the front of `_rest`. `Next`
 * first uses up the tags it can follow; any other `<` falls through to `TakeCharacter` and comes
 * out as plain text. Open colours sit on a stack, whose top goes to each character.
 */
#include "engine/graphics/MarkupReader.h"

#include <bit>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t kUnreadable = '?';

/// The number that makes up the rest of the tag after the prefix.
std::optional<std::uint32_t> NumberAfter(std::string_view prefix, std::string_view tag, int base) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(tag.data() + prefix.size(), tag.data() + tag.size(), number, base);
    // The digits must reach the end of the tag: `12` passes, while `12x` or nothing at all gives
    // no number.
    return error == std::errc() && end == tag.data() + tag.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<MarkupReader::Symbol> MarkupReader::Next() {
    while (_followsTags && _rest.starts_with('<')) {
        const auto close = _rest.find('>');
        if (close == std::string_view::npos) break;
        const std::string_view tag = _rest.substr(1, close - 1);
        const auto sprite = NumberAfter("sprite index=", tag, 10);
        if (!sprite && !FollowColorTag(tag)) break;
        _rest.remove_prefix(close + 1);
        if (sprite) return Symbol{.spriteIndex = static_cast<int>(*sprite)};
    }
    if (_rest.empty()) return std::nullopt;
    return TakeCharacter();
}

bool MarkupReader::FollowColorTag(std::string_view tag) {
    if (tag == "/color") {
        if (!_colors.empty()) _colors.pop_back();
        return true;
    }
    constexpr std::string_view kPrefix = "color=#";
    const auto value = NumberAfter(kPrefix, tag, 16);
    const std::size_t digits = tag.size() - kPrefix.size();
    if (!value || (digits != 6 && digits != 8)) return false;
    // Eight digits end in the alpha: `FF000080` gives `FF0000` with an alpha of 128 / 255.
    _colors.push_back(digits == 6 ? Color::Hex(*value) : Color::Hex(*value >> 8, (*value & 0xFF) / 255.0f));
    return true;
}

MarkupReader::Symbol MarkupReader::TakeCharacter() {
    const auto lead = static_cast<std::uint8_t>(_rest[0]);
    const std::size_t expected = std::countl_one(lead);
    // The shift comes before the mask and leaves the lead's payload bits. For the bytes C3 A9 the
    // mask is 0x1F and the payload 3; the loop then makes 3 << 6 | 0x29, which is 0xE9.
    char32_t character = lead & 0x7F >> expected;
    std::size_t length = 1;
    for (; length < std::min(expected, _rest.size()) && (_rest[length] & 0xC0) == 0x80; ++length) {
        character = character << 6 | (_rest[length] & 0x3F);
    }
    // A stray continuation byte or a sequence cut short becomes one `?`. The length is at least 1,
    // so reading moves on.
    if (expected > 0 && (expected == 1 || expected > 4 || length != expected)) character = kUnreadable;

    Symbol symbol{.character = character, .bytes = _rest.substr(0, length)};
    if (!_colors.empty()) symbol.color = _colors.back();
    _rest.remove_prefix(length);
    return symbol;
}

}  // namespace Engine
