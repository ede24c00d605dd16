/*
 * Fits the canvases and arranges the layouts in the layout phase, and draws a root canvas from the
 * items that its walker yields, in their order.
 */
#include "engine/ui/UiSystem.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

UiSystem& UiSystem::Current() {
    return LaunchState<UiSystem>();
}

UiSystem::UiSystem() {
    App().On(Phase::Layout).Add([this] { UpdateLayout(); });
}

void UiSystem::UpdateLayout() {
    // Canvases come first, as the room that a layout has can depend on its canvas.
    for (Canvas* canvas : canvases) canvas->FitToPlayArea();
    LayoutGroup::ArrangeUntilStable(layouts);
}

void UiSystem::Draw(const Canvas& root, DrawList& list) {
    for (const CanvasItem& item : _walker.Walk(root)) {
        if (item.alpha <= 0 || item.clip.IsEmpty()) continue;
        for (const auto& component : item.rect->Object().Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            // An object may hold several graphics; each is checked and drawn under its own clip.
            if (!graphic || !graphic->IsEnabled() || graphic->Alpha() <= 0) continue;
            list.SetOrder(DrawLayer::Canvas, item.sortingOrder);
            list.PushClip(item.clip);
            graphic->Draw(list, Affine::Of(item.pose), item.alpha);
            list.PopClip();
        }
    }
}

}  // namespace Engine
