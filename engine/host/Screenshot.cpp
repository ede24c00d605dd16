/*
 * Renders the running frame into a texture and reads the pixels back, as a bitmap or a PNG. Video,
 * hidden window and painter are made once and reused, while the texture is made for each picture
 * at the current screen size.
 */
#include "engine/host/Screenshot.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/host/FramePainter.h"
#include "engine/host/HostError.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

SdlSubsystem StartOffscreenVideo() {
    // Override priority, since an environment variable would win over a plain hint. Both hints
    // must precede the start of video.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the events, so signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

/// Kept for the launch, so that later pictures find the driver loaded and the atlas filled.
struct OffscreenStage {
    // The order matters: the window needs video, and the painter needs the window.
    SdlSubsystem video = StartOffscreenVideo();
    SdlPointer<SDL_Window> window{SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN)};
    FramePainter painter{window.get(), SDL_RENDERER_TARGETTEXTURE};
};

}  // namespace

Bitmap TakeScreenshot() {
    FramePainter& painter = LaunchState<OffscreenStage>().painter;
    const Screen& screen = App().GetScreen();
    const SdlPointer<SDL_Texture> target(SDL_CreateTexture(painter.Target(), SDL_PIXELFORMAT_RGBA32,
                                                           SDL_TEXTUREACCESS_TARGET, screen.width, screen.height));
    if (!target || SDL_SetRenderTarget(painter.Target(), target.get()) != 0) {
        throw HostError(fmt::format("cannot draw a screenshot: {}", SDL_GetError()));
    }
    // The target must be set by now, because `Paint` clears and draws into whatever the renderer
    // points at.
    painter.Paint();

    Bitmap picture({screen.width, screen.height});
    if (SDL_RenderReadPixels(painter.Target(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(), picture.Pitch()) != 0) {
        throw HostError(fmt::format("cannot read a screenshot back: {}", SDL_GetError()));
    }
    return picture;
}

void SaveScreenshot(const std::filesystem::path& file) {
    Bitmap picture = TakeScreenshot();
    // The surface borrows the pixels of `picture`, which therefore has to stay alive during the
    // write.
    if (IMG_SavePNG(SurfaceOf(picture).get(), file.c_str()) != 0) {
        throw HostError(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Engine
