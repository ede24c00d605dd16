#include "scenes/LoaderScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameAssets.h"
#include "game/core/startup/LoadingController.h"
#include "scenes/ui/kit/Pieces.h"

namespace Scenes {
namespace {

/// Above everything in the game's canvas, and below the dialogs of the system.
constexpr int kLoadingOrder = 100;
constexpr Color kSky = Color::Hex(0x6EC6FF);

void BuildScenery(RectTransform& screen) {
    Panel(screen, "ui/white", kSky);
    Picture(screen.AddChild("Cloud").Place(Anchor::kTopLeft, {130, -190}, {300, 150}), "ui/cloud");
    Picture(screen.AddChild("Cloud").Place(Anchor::kTopRight, {-110, -400}, {230, 115}), "ui/cloud");
    Picture(screen.AddChild("Castle").Place(Anchor::kBottom, {0, 0}, {1080, 900}, Anchor::kBottom), "ui/loading_scene");
}

void BuildTitle(RectTransform& sky) {
    Rays(sky.AddChild("Rays").Place(Anchor::kCentre, {0, 60}, {900, 900}), kWhite.WithAlpha(0.3f));
    Picture(sky.AddChild("Emblem").Place(Anchor::kCentre, {0, 60}, {540, 450}), "ui/emblem");
    Label(sky.AddChild("Name").Place(Anchor::kCentre, {0, -250}, {980, 170}), "CROWNMARCH", 124);
}

}  // namespace

void BuildLoaderScene(SceneObject& root) {
    SceneObject& loader = root.AddChild("LoadingController");
    auto& controller = loader.Add<LoadingController>();
    controller._playerDataHolder = &GameAssets::Get().playerDataHolder;

    RectTransform& screen = loader.AddChild("_loadingCanvasGroup").Add<Canvas>(kLoadingOrder).GetRect();
    controller._loadingCanvasGroup = &screen.Add<CanvasGroup>();
    BuildScenery(screen);

    // The bar stays up here with the title, because the ad banner may come in over the bottom edge.
    RectTransform& sky = screen.AddChild("Sky").Stretch({.bottom = 760});
    BuildTitle(sky);
    RectTransform& bar = sky.AddChild("_loadingBar").Place(Anchor::kCentre, {0, -405}, {760, 72});
    controller._loadingBar = &ProgressBar(bar, Palette::kGold.face, 40);
}

}  // namespace Scenes
