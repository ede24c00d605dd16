#pragma once

// The core's types that `BehaviourBase`'s shortcuts return. For source files; headers declare what they need.
#include "game/core/BehaviourBase.h"
#include "game/core/DataController.h"
#include "game/core/config/GameConfigs.h"
#include "game/core/events/EventDispatcher.h"
#include "game/core/run/GameData.h"
#include "game/core/save/PlayerData.h"
