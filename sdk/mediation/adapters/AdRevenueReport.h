#pragma once

#include "sdk/Namespace.h"
#include "services/AdService.h"

namespace Zorbe {

/// Tells analytics and attribution of a paid impression, and adds it to the revenue that goes out as one event
/// whenever it reaches the threshold.
void ReportAdRevenue(const Services::AdInfo& ad);

}  // namespace Zorbe
