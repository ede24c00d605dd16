#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "tools/playtest/Prelude.h"

namespace Playtest {

/// Something that the player can see, or could by scrolling a list. It is good until the next frame.
struct Sight {
    /// Whether its label reads so, with or without its tags.
    bool Says(std::string_view wanted) const;

    SceneObject* object = nullptr;
    /// Window pixels from the top left.
    Rect rect;
    /// False for what is scrolled out of its list.
    bool isOnScreen = true;
    /// Its place in the interface's drawing order; below 0 in the field.
    int depth = -1;
    /// A label's text as it was set, and as it reads.
    std::optional<std::string> text;
    std::string plainText;
    /// Whether a control would answer a tap.
    std::optional<bool> interactable;
};

/// All that is visible in the running launch, in hierarchy order, and then the immediate labels. Visible means active,
/// not faded or scaled to nothing, and on screen or inside a list that is. The pages of a pager are no list.
/// A filter saves most of the work: the objects that it refuses are left out, unless they lie under one that it takes.
std::vector<Sight> LookAround(const std::function<bool(const SceneObject&)>& filter = {});

/// Turns window pixels from the top left into screen pixels from the bottom left, and back.
Vec2 FlipY(Vec2 point);

}  // namespace Playtest
