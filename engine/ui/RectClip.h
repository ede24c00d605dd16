#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Confines the drawing and the touches of its object's descendants to the box around its rectangle.
class RectClip final : public Widget {};

}  // namespace Engine
