#pragma once

#include "game/battle/views/AllyView.h"
#include "game/battle/views/EnemyView.h"

// The view class of each unit type.
namespace Game {

class EntityA1 final : public AllyView {};
class EntityA2 final : public AllyView {};
class EntityA3 final : public AllyView {};
class EntityA4 final : public AllyView {};
class EntityA6 final : public AllyView {};

/// The healer, whose targets are its wounded friends.
class EntityA5 final : public AllyView {
public:
    int FindTargetID() override;
};

class EntityE1 final : public EnemyView {};
class EntityE2 final : public EnemyView {};
class EntityE3 final : public EnemyView {};
class EntityE5 final : public EnemyView {};
class EntityE6 final : public EnemyView {};
class EntityE7 final : public EnemyView {};

/// The axeman, whose whole animator stops for a pause.
class EntityE4 final : public EnemyView {
protected:
    void OnPauseGame(bool isPaused) override;
};

// The bosses keep their own colours in every episode.
class EntityB1 final : public EntityView {};
class EntityB2 final : public EntityView {};
class EntityB3 final : public EntityView {};
class EntityB4 final : public EntityView {};

}  // namespace Game
