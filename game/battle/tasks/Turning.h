#pragma once

#include "game/core/Prelude.h"

namespace Game {
class EntityView;
class IEntity;
}  // namespace Game

namespace Game::_BehaviourTree {

/// One step of turning the unit's model toward its target: smoothly, and the last few degrees at once.
void TurnToward(EntityView& view, const IEntity& target, float deltaTime);

}  // namespace Game::_BehaviourTree
