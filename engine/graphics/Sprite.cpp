/*
 * Loads sprites by name and shares their descriptions. `Load` looks in a map that belongs to the
 * launch; on a miss, the picture's SVG attributes are read, checked and stored under a new id.
 * Sprites of one name then point at the same constant `Picture`, which is why they are cheap to
 * copy. The JSON form goes by the name alone.
 */
#include "engine/graphics/Sprite.h"

#include <map>

#include "engine/base/AssetByName.h"
#include "engine/graphics/atlas/SvgDocument.h"
#include "engine/scene/Application.h"

namespace Engine {

const Sprite::Picture Sprite::kNone;

struct Sprite::Cache {
    static Picture Read(std::string_view name) {
        const Assets& assets = App().GetAssets();
        const SvgDocument svg(assets.Read(AssetKind::Art, name));
        const auto fail = [&](std::string_view attribute, std::string_view reason) {
            throw AssetError(assets.PathOf(AssetKind::Art, name), attribute, reason);
        };
        // The fallback also sets how many numbers are expected. An empty result takes the
        // fallback; no result, or another count, throws.
        const auto numbers = [&](std::string_view attribute, std::vector<float> fallback) {
            auto found = svg.Numbers(attribute);
            if (!found || (!found->empty() && found->size() != fallback.size())) {
                fail(attribute, fmt::format("expected {} plain number(s)", fallback.size()));
            }
            return found->empty() ? fallback : *found;
        };

        // Both fall back to 0, which the next check turns away.
        const Vec2 size(numbers("width", {0})[0], numbers("height", {0})[0]);
        if (size.x <= 0 || size.y <= 0) fail("", "the picture has no width or no height");
        const auto pivot = numbers("data-pivot", {size.x / 2, size.y / 2});
        const auto slice = numbers("data-slice", {0, 0, 0, 0});
        if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > size.x || slice[1] + slice[3] > size.y) {
            fail("data-slice", "the borders do not fit the picture");
        }
        // The pivot is written from the top left in the picture's units, and kept as a fraction
        // from the bottom left: 25, 10 in a picture of 100 by 50 becomes 0.25, 0.8.
        return {.name = std::string(name),
                .size = size,
                .pivot = {pivot[0] / size.x, 1 - pivot[1] / size.y},
                .borders = {slice[0], slice[1], slice[2], slice[3]}};
    }

    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
};

Sprite Sprite::Load(std::string_view name) {
    auto& pictures = LaunchState<Cache>().pictures;
    auto found = pictures.find(name);
    if (found == pictures.end()) {
        auto picture = std::make_shared<Picture>(Cache::Read(name));
        // Counted before the insertion, so the first picture gets 1 and 0 stays with the null
        // sprite. A failed read has thrown by now, and leaves no entry and uses up no id.
        picture->id = static_cast<int>(pictures.size()) + 1;
        found = pictures.emplace(name, std::move(picture)).first;
    }
    Sprite sprite;
    sprite._picture = found->second;
    return sprite;
}

JsonValue JsonForm<Sprite>::Write(const Sprite& sprite) {
    return sprite ? JsonValue(sprite.Name()) : JsonValue();
}

void JsonForm<Sprite>::Read(const JsonReader& json, Sprite& sprite) {
    sprite = ReadAssetByName<Sprite>(json);
}

}  // namespace Engine
