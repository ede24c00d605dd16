/*
 * Maps points between world, screen and canvas, and keeps the running cameras in the order they
 * were enabled. The mapping is built from the current play area on each call, so there is no
 * stored view to refresh.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/PlayArea.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

struct RunningCameras {
    std::vector<Camera*> all;
};

// An 800 by 600 area at the origin and a width of 8 give 100 pixels per unit; a centre of (1, 2)
// then puts the view's origin at (300, 100).
Affine ViewOf(Vec2 centre, float worldWidth) {
    const Rect pixels = PlayArea::Current().pixels;
    const float scale = pixels.Size().x / worldWidth;
    return {{scale, 0}, {0, scale}, pixels.Centre() - centre * scale};
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = LaunchState<RunningCameras>().all;
    return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::MainView() {
    const Camera* camera = Main();
    return camera ? camera->View() : ViewOf(Vec2(0), kDefaultWidth);
}

Rect Camera::VisibleRect() const {
    const Rect pixels = PlayArea::Current().pixels;
    return {ScreenToWorld(pixels.min), ScreenToWorld(pixels.max)};
}

Affine Camera::View() const {
    return ViewOf(Centre(), worldWidth);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    const Affine view = View();
    // One division undoes the view because both axes share the same scale and are not turned.
    return (point - view.origin) / view.x.x;
}

Vec2 Camera::WorldToCanvas(Vec2 point) const {
    return PlayArea::Current().ToCanvas(WorldToScreen(point));
}

Vec2 Camera::CanvasToWorld(Vec2 point) const {
    return ScreenToWorld(PlayArea::Current().ToScreen(point));
}

void Camera::OnEnable() {
    LaunchState<RunningCameras>().all.push_back(this);
}

void Camera::OnDisable() {
    // The others keep their order, so the camera enabled before this one becomes the main one
    // again.
    std::erase(LaunchState<RunningCameras>().all, this);
}

}  // namespace Engine
