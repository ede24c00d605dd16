#pragma once

#include "game/battle/views/EntityView.h"

namespace Game {

/// The view of an ordinary enemy, which wears the episode's colours.
class EnemyView : public EntityView {
public:
    void Initialize(std::shared_ptr<Entity> unit) override;
    void KnockBack(const Vec3& direction, float force) override;
    void PlayReviveEffect() override {}

    // Set by the scene.
    bool canBeKnockback = true;

protected:
    bool CanRevive() const override { return false; }
};

}  // namespace Game
