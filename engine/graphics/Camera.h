#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/Affine.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Looks straight at the field: its object's position is shown in the middle of the play area.
class Camera : public Component {
public:
    /// The running camera that was enabled last; null when there is none.
    static Camera* Main();
    /// The main camera's view, or that of a new camera at the origin when there is none.
    static Affine MainView();

    Vec2 Centre() const { return Object().Position(); }
    void SetCentre(Vec2 centre) { Object().SetPosition({centre, Object().Position().z}); }
    /// The part of the world that the play area shows.
    Rect VisibleRect() const;

    // Screen points are pixels from the bottom left; canvas points are those of `PlayArea`.

    Affine View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View() * point; }
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToCanvas(Vec2 point) const;
    Vec2 CanvasToWorld(Vec2 point) const;

    /// World units across the play area.
    float worldWidth = kDefaultWidth;
    Color backgroundColor = kBlack;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float kDefaultWidth = 8;
};

}  // namespace Engine
