#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Keeps its rectangle, whose parent fills the canvas, clear of notches and system bars. It only sets the anchors, so
/// the offsets are free for further insets.
class SafeAreaFitter : public Widget {
public:
    /// The rectangle that is fitted: its own object's.
    RectTransform* Panel = nullptr;

protected:
    /// The part of the screen to keep to, in pixels.
    virtual Rect GetSafeArea() const;
    /// Follows every fitting, of which there is one at the start and one a frame.
    virtual void OnRefreshed() {}

private:
    void OnCreate() final;
    void OnUpdate() final { Refresh(); }
    void Refresh();
};

}  // namespace Engine
