/*
 * Expresses the safe area as fractions of the play area and sets them as anchors, at creation and
 * on each update.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/graphics/PlayArea.h"
#include "engine/scene/Application.h"

namespace Engine {

Rect SafeAreaFitter::GetSafeArea() const {
    return App().GetScreen().SafeArea();
}

void SafeAreaFitter::OnCreate() {
    Panel = &GetRect();
    Refresh();
}

void SafeAreaFitter::Refresh() {
    const Rect area = PlayArea::Current().pixels;
    const Rect safe = GetSafeArea().Intersection(area);
    // Without any overlap the previous anchors stay.
    if (!safe.IsEmpty()) {
        const Vec2 min = (safe.min - area.min) / area.Size();
        const Vec2 max = (safe.max - area.min) / area.Size();
        // Equal anchors are skipped, which spares a refit each frame.
        if (min != Panel->AnchorMin() || max != Panel->AnchorMax()) Panel->SetAnchors(min, max);
    }
    OnRefreshed();
}

}  // namespace Engine
