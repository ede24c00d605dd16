#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Game {

/// Keeps its object upright while its parent turns on the field.
class FacingUp final : public Component {
private:
    void OnUpdate() override;
};

}  // namespace Game
