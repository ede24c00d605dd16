#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

// Markers without any behaviour.
namespace Game {

class MyTools {};

class AudioSetupHelper final : public Component {};

}  // namespace Game
