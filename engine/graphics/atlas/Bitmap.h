#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Surface;

namespace Engine {

/// Pixels in memory, in rows from the top, with straight alpha.
class Bitmap {
public:
    /// Red, green, blue, alpha.
    using Pixel = std::array<std::uint8_t, 4>;

    static constexpr Pixel kClearWhite{255, 255, 255, 0};

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = kClearWhite) : _size(size), _pixels(size.x * size.y, fill) {}
    /// Copies the surface and frees it. Null gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    glm::ivec2 Size() const { return _size; }
    bool IsEmpty() const { return _pixels.empty(); }
    Pixel& At(int x, int y) { return _pixels[y * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _size.x + x]; }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }
    /// The bytes of one row.
    int Pitch() const { return _size.x * static_cast<int>(sizeof(Pixel)); }

    /// One pixel larger all round, repeating the edge, so that filtering never reaches a neighbour in the atlas.
    Bitmap WithRepeatedEdge() const;
    /// Gives each clear pixel the colour of a visible neighbour, so that filtering leaves no dark fringe.
    void BleedColors();

private:
    glm::ivec2 _size{0};
    std::vector<Pixel> _pixels;
};

}  // namespace Engine
