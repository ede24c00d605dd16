/*
 * Turns SDL surfaces into plain RGBA rows and prepares bitmaps for filtered drawing. Padding
 * returns a new bitmap, while the colour bleed rewrites clear pixels in place and leaves every
 * alpha as it was.
 */
#include "engine/graphics/atlas/Bitmap.h"

#include <SDL_surface.h>

namespace Engine {

Bitmap Bitmap::Take(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Data(), bitmap.Pitch());
    SDL_FreeSurface(surface);
    return bitmap;
}

Bitmap Bitmap::WithRepeatedEdge() const {
    // Source pixel (0, 0) lands at (1, 1), and clamping `y - 1` repeats the outer rows. The source
    // must not be empty.
    Bitmap padded(_size + 2);
    for (int y = 0; y < padded._size.y; ++y) {
        const Pixel* row = &At(0, std::clamp(y - 1, 0, _size.y - 1));
        std::copy_n(row, _size.x, &padded.At(1, y));
        padded.At(0, y) = row[0];
        padded.At(_size.x + 1, y) = row[_size.x - 1];
    }
    return padded;
}

void Bitmap::BleedColors() {
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            Pixel& pixel = At(x, y);
            if (pixel[3] != 0) continue;
            // Only a larger alpha replaces the pixel itself, so one without a visible neighbour
            // keeps its colour.
            const Pixel* strongest = &pixel;
            for (int nearY = std::max(y - 1, 0); nearY < std::min(y + 2, _size.y); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX < std::min(x + 2, _size.x); ++nearX) {
                    if (At(nearX, nearY)[3] > (*strongest)[3]) strongest = &At(nearX, nearY);
                }
            }
            pixel = {(*strongest)[0], (*strongest)[1], (*strongest)[2], 0};
        }
    }
}

}  // namespace Engine
