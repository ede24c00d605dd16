#pragma once

#include "sdk/FacadeHost.h"

namespace Zorbe {

/// Runs the routines of `ZbTrack`, on the object that also hosts the ads.
class ZorbeTrackingGoj : public Component {
public:
    static ZorbeTrackingGoj& Instance() { return FacadeHost<ZorbeTrackingGoj>(); }
};

}  // namespace Zorbe
