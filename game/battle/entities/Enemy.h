#pragma once

#include "game/battle/entities/Entity.h"

namespace Game {

/// A unit of the other side. Killing it pays its full health in money and in crowns.
class Enemy final : public Entity {
public:
    void TakeDamage(float damage, bool playAudio) override;
    void Dead(bool hasEffect) override;
};

}  // namespace Game
