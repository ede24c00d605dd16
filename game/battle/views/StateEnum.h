#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

/// A unit's animation states. Its animator has a state of each name.
enum class StateEnum { None = -1, Spawn, Idle, Move, Attack, Dead };
BOOST_DESCRIBE_ENUM(StateEnum, None, Spawn, Idle, Move, Attack, Dead)

}  // namespace Game
