#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/json/JsonForm.h"

namespace Engine {

/// The widths of a nine-slice picture's edges, in canvas units.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

/// A picture of `assets/art`, or none. It is cheap to copy, and holds no pixels: those are made when it is drawn.
class Sprite {
public:
    Sprite() = default;
    /// By its path without the extension, as in "icons/coin". Throws `AssetError` when it is missing or has no size.
    static Sprite Load(std::string_view name);

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite& other) const { return Name() == other.Name(); }

    // The null sprite has an empty name and no size.

    const std::string& Name() const { return Get().name; }
    /// The native size, in canvas units.
    Vec2 Size() const { return Get().size; }
    const SliceBorders& Borders() const { return Get().borders; }
    bool HasBorders() const { return Borders() != SliceBorders{}; }
    /// As a fraction of the size, from the bottom left.
    Vec2 Pivot() const { return Get().pivot; }
    /// The rectangle at native size around the pivot, in canvas units.
    Rect Bounds() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }
    /// Tells the launch's sprites apart; 0 for none.
    int Id() const { return Get().id; }

private:
    struct Picture {
        std::string name;
        int id = 0;
        Vec2 size{0};
        Vec2 pivot{0.5f};
        SliceBorders borders;
    };
    struct Cache;

    const Picture& Get() const { return _picture ? *_picture : kNone; }

    static const Picture kNone;

    std::shared_ptr<const Picture> _picture;
};

/// Its name; null or "" for none.
template <>
struct JsonForm<Sprite> {
    static JsonValue Write(const Sprite& sprite);
    static void Read(const JsonReader& json, Sprite& sprite);
};

}  // namespace Engine
