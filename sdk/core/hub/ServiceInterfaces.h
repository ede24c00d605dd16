#pragma once

#include "engine/scene/Routine.h"
#include "sdk/Namespace.h"

// What a class implements to be called by the library. It must also be registered with `FGenerics`.
namespace Zorbe {

/// Hears before everyone else that the game continues after a stop.
class IPioneerService {
public:
    virtual ~IPioneerService() = default;
    virtual void OnPreContinue() = 0;
};

/// Hears after everyone else that the game stops.
class ITerminalService {
public:
    virtual ~ITerminalService() = default;
    virtual void OnPostStop() = 0;
};

/// Takes part in the bootstrap. The services registered after it wait for its routine.
class IZorbeInit {
public:
    virtual ~IZorbeInit() = default;
    virtual Routine Init() = 0;
};

}  // namespace Zorbe
