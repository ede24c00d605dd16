/*
 * Draws a frame: the draw list is built, pending atlas uploads are copied into textures, and each
 * batch goes to SDL's renderer. The batches share one vertex array and pick their texture by page
 * number. Textures are added as the atlas grows and kept between frames.
 */
#include "engine/host/FramePainter.h"

#include <fmt/format.h>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/atlas/Atlas.h"
#include "engine/host/HostError.h"

namespace Engine {
namespace {

constexpr SDL_Color kSideBarColor{0x12, 0x14, 0x2B, 0xFF};

// `Paint` reinterprets the list's vertices as SDL's without copying, so a layout that drifts apart
// must stop the build.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
              offsetof(DrawList::Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawList::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

}  // namespace

SdlPointer<SDL_Surface> SurfaceOf(Bitmap& bitmap) {
    return SdlPointer<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Data(), bitmap.Size().x, bitmap.Size().y,
                                                                      32, bitmap.Pitch(), SDL_PIXELFORMAT_RGBA32));
}

FramePainter::FramePainter(SDL_Window* window, Uint32 rendererFlags)
    : _renderer(window ? SDL_CreateRenderer(window, -1, rendererFlags) : nullptr) {
    // A null window skips the renderer call, so that SDL's message can still tell why the window
    // is missing.
    if (!_renderer) throw HostError(fmt::format("cannot draw: {}", SDL_GetError()));
}

void FramePainter::Paint() {
    Drawable::BuildFrame(_list);
    // Comes before the batches, which look their pages up in `_pages`.
    UploadPages();

    SDL_SetRenderDrawColor(Target(), kSideBarColor.r, kSideBarColor.g, kSideBarColor.b, kSideBarColor.a);
    SDL_RenderClear(Target());
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(_list.Vertices().data());
    const int vertexCount = static_cast<int>(_list.Vertices().size());
    for (const DrawList::Batch& batch : _list.Batches()) {
        SDL_RenderGeometry(Target(), _pages[batch.page].get(), vertices, vertexCount,
                           &_list.Indices()[batch.firstIndex], batch.indexCount);
    }
}

void FramePainter::UploadPages() {
    Atlas& atlas = _list.GetAtlas();
    // A texture's index is its atlas page number, so pages are appended in order, and only once
    // they are made.
    while (std::ssize(_pages) < atlas.PageCount()) {
        SdlPointer<SDL_Texture> page(SDL_CreateTexture(Target(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                       Atlas::kPageSize, Atlas::kPageSize));
        if (!page) throw HostError(fmt::format("cannot make a texture: {}", SDL_GetError()));
        SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
        _pages.push_back(std::move(page));
    }
    // Taken after the loop above, since an upload may belong to a page that was just added.
    for (const auto& [page, position, bitmap] : atlas.TakeUploads()) {
        const SDL_Rect area{position.x, position.y, bitmap.Size().x, bitmap.Size().y};
        SDL_UpdateTexture(_pages[page].get(), &area, bitmap.Data(), bitmap.Pitch());
    }
}

}  // namespace Engine
