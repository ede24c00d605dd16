#pragma once

#include <vector>

#include "engine/ui/CanvasWalker.h"

namespace Engine {

class Canvas;
class DrawList;
class LayoutGroup;

/// The launch's running canvases and layouts. In the layout phase it fits the former to the screen and brings the
/// latter up to date.
class UiSystem {
public:
    static UiSystem& Current();
    UiSystem();

    void UpdateLayout();
    void Draw(const Canvas& root, DrawList& list);

    /// The root canvases, in the order in which they were enabled.
    std::vector<Canvas*> canvases;
    std::vector<LayoutGroup*> layouts;

private:
    CanvasWalker _walker;
};

}  // namespace Engine
