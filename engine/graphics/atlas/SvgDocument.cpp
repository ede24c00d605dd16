/*
 * Reads and edits attributes of an SVG's root tag by plain text search, and rasterises the picture
 * through SDL_image. Rasterising edits a copy, so the document itself stays unchanged. Number
 * parsing and `Set` both rely on `Find`, which returns views into the text.
 */
#include "engine/graphics/atlas/SvgDocument.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/NumberText.h"

namespace Engine {
namespace {

constexpr std::string_view kRoot = "<svg";
constexpr std::string_view kSeparators = " ,\t\r\n";
constexpr auto kNowhere = std::string_view::npos;

}  // namespace

std::optional<std::vector<float>> SvgDocument::Numbers(std::string_view attribute) const {
    const std::string_view value = Find(attribute).value_or("");
    std::vector<float> numbers;
    for (auto start = value.find_first_not_of(kSeparators); start != kNowhere;) {
        const auto end = value.find_first_of(kSeparators, start);
        // After the last number `end` is npos: the cut then runs to the end of the value, and the
        // next search finds nothing, which ends the loop.
        const auto number = ParseFloat(value.substr(start, end - start));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        start = value.find_first_not_of(kSeparators, end);
    }
    return numbers;
}

Bitmap SvgDocument::Rasterise(Vec2 nativeSize, glm::ivec2 pixels) const {
    // The rasteriser keeps proportions, which would leave a half-covered last row and so a seam in tiles and slices.
    SvgDocument sized(_text);
    // Without a view box, a new width and height would resize the canvas but not scale the
    // drawing.
    if (!Find("viewBox")) sized.Set("viewBox", fmt::format("0 0 {} {}", nativeSize.x, nativeSize.y));
    sized.Set("width", std::to_string(pixels.x));
    sized.Set("height", std::to_string(pixels.y));
    sized.Set("preserveAspectRatio", "none");

    SDL_RWops* source = SDL_RWFromConstMem(sized._text.data(), static_cast<int>(sized._text.size()));
    // Zeros leave the size to the attributes set above. The stream reads straight from the text of
    // `sized`, which must stay unchanged until the stream is closed.
    Bitmap bitmap = Bitmap::Take(IMG_LoadSizedSVG_RW(source, 0, 0));
    SDL_RWclose(source);
    return bitmap;
}

std::optional<std::string_view> SvgDocument::Find(std::string_view attribute) const {
    const auto start = _text.find(kRoot);
    if (start == kNowhere) return std::nullopt;
    const std::string_view root = std::string_view(_text).substr(start, _text.find('>', start) - start);

    const std::string key = fmt::format("{}=", attribute);
    for (auto at = root.find(key); at != kNowhere; at = root.find(key, at + 1)) {
        const auto quote = at + key.size();
        // Requiring a separator in front keeps `width=` from matching inside `stroke-width=`.
        if (kSeparators.find(root[at - 1]) == kNowhere || quote == root.size()) continue;
        return root.substr(quote + 1, root.find(root[quote], quote + 1) - quote - 1);
    }
    return std::nullopt;
}

void SvgDocument::Set(std::string_view attribute, std::string_view value) {
    if (const auto old = Find(attribute)) {
        // The view is turned into an offset first; the replacement may move the text and leave
        // `old` dangling.
        _text.replace(old->data() - _text.data(), old->size(), value);
    } else if (const auto root = _text.find(kRoot); root != kNowhere) {
        _text.insert(root + kRoot.size(), fmt::format(" {}=\"{}\"", attribute, value));
    }
}

}  // namespace Engine
