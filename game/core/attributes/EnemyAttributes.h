#pragma once

#include "game/core/attributes/BaseAttributes.h"

namespace Game {

/// One enemy's stats. The further the run has come, the harder it hits and the more it takes.
class EnemyAttributes final : public BaseAttributes {
public:
    using BaseAttributes::BaseAttributes;

    float GetPower() const override;
    float GetMaxHealth() const override;
};

}  // namespace Game
