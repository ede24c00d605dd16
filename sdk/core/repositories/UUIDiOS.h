#pragma once

#include "engine/scene/Component.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// The place of the iOS device identifier, which no platform of ours needs anything for.
class UUIDiOS : public Component {};

}  // namespace Zorbe
