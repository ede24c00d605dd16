#pragma once

#include "sdk/LastingHost.h"

namespace Zorbe {

/// The launch's one T on the object that runs the facades' routines.
template <class T>
T& FacadeHost() {
    return LastingHost<T>("ZorbeMediationGoj");
}

}  // namespace Zorbe
