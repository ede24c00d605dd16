#include "sdk/core/sample/SafeArea.h"

#include "engine/scene/Application.h"

namespace Zorbe::Sample {

Rect SafeArea::GetSafeArea() const {
    // What each device takes from the top and the bottom, as shares of the screen's height.
    const auto without = [size = App().GetScreen().Size()](float top, float bottom) {
        return Rect{{0, size.y * bottom}, {size.x, size.y * (1 - top)}};
    };
    switch (simulatedDevice) {
        case SimulatedDevice::WideNotch: return without(0.055f, 0.04f);
        case SimulatedDevice::PunchHole: return without(0.045f, 0);
        case SimulatedDevice::GestureBar: return without(0, 0.025f);
        case SimulatedDevice::None: break;
    }
    return SafeAreaFitter::GetSafeArea();
}

}  // namespace Zorbe::Sample
