#pragma once

#include "engine/scene/SingletonComponent.h"
#include "game/core/Prelude.h"

namespace Game {

/// Base of a component T of which a launch has one, made on first use if the scene has none.
template <class T>
using SingletonMonoBehaviour = SingletonComponent<T>;

}  // namespace Game
