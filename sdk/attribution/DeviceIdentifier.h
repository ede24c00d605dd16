#pragma once

#include "engine/scene/Component.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// A marker that applications may put in a scene. It has no behaviour.
class DeviceIdentifier : public Component {};

}  // namespace Zorbe
