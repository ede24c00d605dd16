#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

class Component;
class DrawList;

/// A text for one drawing pass, on top of everything. It starts at the top left of its rectangle and may run over it.
struct ImmediateLabel {
    /// Screen pixels from the top left: `min` is the upper left corner.
    Rect rect;
    std::string text;
    /// In pixels.
    int fontSize = 16;
    Color color = kWhite;
    /// Filled in by the engine: the component that asked for it.
    const Component* source = nullptr;
};

/// What a component also derives from to print over the frame, as developer tools do. Pass `this` to the constructor.
class ImmediateGui {
public:
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    /// Runs one pass over the running components and returns their labels. It needs no window.
    static std::vector<ImmediateLabel> Collect();
    /// Runs one pass and draws it.
    static void DrawAll(DrawList& list);

protected:
    explicit ImmediateGui(const Component* owner);
    virtual ~ImmediateGui();

    /// Called in each pass while the component is running; add to the labels.
    virtual void OnGui(std::vector<ImmediateLabel>& labels) = 0;

private:
    const Component* _owner;
};

}  // namespace Engine
