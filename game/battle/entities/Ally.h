#pragma once

#include "game/battle/entities/Entity.h"

namespace Game {

/// A unit of the player's squad. Defense and armor soften the hits that it takes, and health upgrades reach it at once.
class Ally final : public Entity {
public:
    void TakeDamage(float damage, bool playAudio) override;
    void Destroy() override;

private:
    void SubscribeEvents() override;
};

}  // namespace Game
