#pragma once

#include "game/ui/widgets/ToggleButtonBase.h"

namespace Engine {
class Image;
}

namespace Game {

/// A toggle that shows a tick while it is selected.
class ToggleButtonTick final : public ToggleButtonBase {
public:
    void UpdateToggleState() override;
    /// Takes the image of the object's second child as the tick.
    void Reset() override;

    // Set by the scene.
    Image* tickImg = nullptr;
};

}  // namespace Game
