#pragma once

#include "engine/ui/SafeAreaFitter.h"
#include "sdk/Namespace.h"

namespace Zorbe::Sample {

/// A safe-area fitter that can pretend that the screen has a phone's cut-outs, to try a layout on a desktop.
class SafeArea : public SafeAreaFitter {
public:
    enum class SimulatedDevice { None, WideNotch, PunchHole, GestureBar };

    /// Makes its object stand out in a list of the scene.
    void Rename() { Object().SetName("*SafeArea*"); }

    // Set by the scene.
    SimulatedDevice simulatedDevice = SimulatedDevice::None;

private:
    Rect GetSafeArea() const override;
};

}  // namespace Zorbe::Sample
