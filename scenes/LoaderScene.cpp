#include "scenes/LoaderScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameAssets.h"
#include "game/core/startup/LoadingController.h"
#include "scenes/ui/kit/Pieces.h"
#include "scenes/ui/kit/Screens.h"

namespace Scenes {
namespace {

/// Above everything in the game's canvas, and below the dialogs of the system.
constexpr int kLoadingOrder = 100;
constexpr Color kSky = Color::Hex(0x6EC6FF);
constexpr Color kGrass = Color::Hex(0x9BD46A);
/// Deeper than any banner, whose place it fills with the grass the picture ends in.
constexpr float kGrassDepth = 400;

/// Fills the screen with sky and grass, and gives back the part of it that a banner ad leaves clear.
RectTransform& BuildScenery(const CanvasGroup& group) {
    RectTransform& screen = RectOf(group);
    Panel(screen, "ui/white", kSky);
    Picture(screen.AddChild("Cloud").Place(Anchor::kTopLeft, {130, -190}, {300, 150}), "ui/cloud");
    Picture(screen.AddChild("Cloud").Place(Anchor::kTopRight, {-110, -400}, {230, 115}), "ui/cloud");
    Panel(screen.AddChild("Grass").DockBottom(kGrassDepth), "ui/white", kGrass);
    // The squad stands on the banner ad when one comes in, rather than behind it, and the title rises with it.
    RectTransform& clear = SafeArea(group);
    Picture(clear.AddChild("Castle").Place(Anchor::kBottom, {0, 0}, {1080, 900}, Anchor::kBottom), "ui/loading_scene");
    return clear;
}

void BuildTitle(RectTransform& sky) {
    Rays(sky.AddChild("Rays").Place(Anchor::kCentre, {0, 140}, {900, 900}), kWhite.WithAlpha(0.3f));
    Picture(sky.AddChild("Emblem").Place(Anchor::kCentre, {0, 140}, {540, 450}), "ui/emblem");
    Label(sky.AddChild("Name").Place(Anchor::kCentre, {0, -170}, {980, 170}), "CROWNMARCH", 124);
}

}  // namespace

void BuildLoaderScene(SceneObject& root) {
    SceneObject& loader = root.AddChild("LoadingController");
    auto& controller = loader.Add<LoadingController>();
    controller._playerDataHolder = &GameAssets::Get().playerDataHolder;

    RectTransform& screen = loader.AddChild("_loadingCanvasGroup").Add<Canvas>(kLoadingOrder).GetRect();
    controller._loadingCanvasGroup = &screen.Add<CanvasGroup>();
    RectTransform& clear = BuildScenery(*controller._loadingCanvasGroup);

    // A banner lifts the castle by its height but the middle of the sky by half of it, hence the room under the bar.
    RectTransform& sky = clear.AddChild("Sky").Stretch({.bottom = 760});
    BuildTitle(sky);
    RectTransform& bar = sky.AddChild("_loadingBar").Place(Anchor::kCentre, {0, -325}, {760, 72});
    controller._loadingBar = &ProgressBar(bar, Palette::kGold.face, 40);
}

}  // namespace Scenes
