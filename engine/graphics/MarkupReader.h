#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

/// Walks a UTF-8 text a symbol at a time, following its colour and sprite tags. Any other tag is plain text.
class MarkupReader {
public:
    struct Symbol {
        /// 0 for a sprite.
        char32_t character = 0;
        int spriteIndex = -1;
        /// That of the innermost open colour tag.
        std::optional<Color> color;
        /// The character as it is written; empty for a sprite.
        std::string_view bytes;
    };

    MarkupReader(std::string_view text, bool followsTags) : _rest(text), _followsTags(followsTags) {}

    /// Nothing at the end of the text.
    std::optional<Symbol> Next();

private:
    /// Opens or closes a colour; false when the tag is no colour tag.
    bool FollowColorTag(std::string_view tag);
    Symbol TakeCharacter();

    std::string_view _rest;
    bool _followsTags;
    std::vector<Color> _colors;
};

}  // namespace Engine
