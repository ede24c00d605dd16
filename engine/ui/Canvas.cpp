/*
 * Keeps root canvases fitted to the play area, listed with the UI system while enabled, and drawn
 * through it. A canvas nested under another skips these steps, because the walk from its root
 * reaches it. A pause calls off the touches in progress.
 */
#include "engine/ui/Canvas.h"

#include "engine/graphics/PlayArea.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

bool Canvas::IsRoot() const {
    return !Object().Parent() || !Object().Parent()->GetInParents<Canvas>();
}

void Canvas::FitToPlayArea() {
    const Vec2 size = PlayArea::Current().size;
    if (size != GetRect().Size()) GetRect().Place(Anchor::kBottomLeft, size * 0.5f, size);
}

void Canvas::Draw(DrawList& list) {
    if (IsRoot()) UiSystem::Current().Draw(*this, list);
}

void Canvas::OnAttach() {
    Widget::OnAttach();
    if (IsRoot()) FitToPlayArea();
}

void Canvas::OnEnable() {
    if (!IsRoot()) return;
    FitToPlayArea();
    UiSystem::Current().canvases.push_back(this);
    // The router listens from when it is first asked for.
    PointerRouter::Current();
}

void Canvas::OnDisable() {
    // A nested canvas was not added, and erasing it then changes nothing.
    std::erase(UiSystem::Current().canvases, this);
}

void Canvas::OnApplicationPause(bool isPaused) {
    if (isPaused) PointerRouter::Current().CancelTouches();
}

}  // namespace Engine
