#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "game/core/Enums.h"

namespace Game {

/// The wheel on which a new unit type is won.
struct LuckySpinConfig {
    static constexpr int kSlotCount = 6;

    /// What the slots show at the start of a run.
    const std::vector<EntityUnitType>& FirstOrders() const { return _firstOrders; }
    /// The types that can be won, in the order in which they take over the slots of those that were.
    const std::vector<EntityUnitType>& AvailableUnits() const { return _availableUnits; }

    std::vector<EntityUnitType> _firstOrders;
    std::vector<EntityUnitType> _availableUnits;
    /// The eases of a whole spin and of one that is cut short.
    Curve curve;
    Curve stopCurve;
    /// Seconds and turns of a whole spin.
    float duration = 4;
    float round = 20;
};

}  // namespace Game
