#pragma once

#include "game/core/attributes/BaseAttributes.h"

namespace Game {

/// One enemy's stats. Its power and health follow the run's current episode and level.
class EnemyAttributes final : public BaseAttributes {
public:
    using BaseAttributes::BaseAttributes;

    float GetPower() const override;
    float GetMaxHealth() const override;
};

}  // namespace Game
