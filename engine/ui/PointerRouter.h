#pragma once

#include <vector>

#include "engine/scene/Input.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// Hands each frame's touches and wheel turns to the topmost part of the interface under them. While the application
/// is paused, only canvases that run while paused are touched.
class PointerRouter {
public:
    static PointerRouter& Current();
    PointerRouter();

    /// The topmost object that takes a touch at that screen pixel (from the bottom left), or null.
    SceneObject* HitTest(Vec2 screenPoint);
    bool Covers(Vec2 screenPoint) { return HitTest(screenPoint) != nullptr; }

    /// Ends every touch in progress without a click.
    void CancelTouches();

private:
    struct Touch {
        PointerEvent event;
        Handle<SceneObject> hit;
        Handle<SceneObject> clickable;
        std::vector<Handle<Component>> pressed;
        Handle<Component> dragged;
    };

    void RouteEvents();
    void Begin(const InputEvent& input);
    void Move(const InputEvent& input);
    void End(const InputEvent& input);
    void Cancel(int finger);
    void Turn(const InputEvent& input);
    void BeginDragIfDue(Touch& touch);
    std::shared_ptr<Touch> Find(int finger) const;
    static void Release(Touch& touch);
    void Finish(const std::shared_ptr<Touch>& touch);

    CanvasWalker _walker;
    /// Shared with the call in progress, because a handler may bring about `CancelTouches`.
    std::vector<std::shared_ptr<Touch>> _touches;
};

}  // namespace Engine
