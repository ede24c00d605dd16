#pragma once

#include "engine/ui/Widget.h"
#include "scenes/Prelude.h"

namespace Engine {
class ScrollView;
}

namespace Scenes {

/// Sizes the battle screen's bottom sheet: as tall as its unit rows, up to a limit that leaves the field in view.
/// Beyond it the rows scroll, and a new one is scrolled to. It is a `SceneInstance`, by which the view finds the room
/// above it.
class SquadSheet final : public Widget {
public:
    static constexpr float kRowHeight = 182;
    static constexpr float kRowGap = 12;
    static constexpr float kFooterHeight = 140;

    // Set by the scene.
    ScrollView* rows = nullptr;
    /// Stays in place under the rows while it is active.
    RectTransform* footer = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

    int _rowCount = 0;
};

}  // namespace Scenes
