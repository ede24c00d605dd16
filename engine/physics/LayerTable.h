#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/physics/Layers.h"

namespace Engine {

/// The launch state behind `Layers`.
struct LayerTable {
    LayerTable() { _meets.fill(kAllLayers); }

    /// Nothing meets a layer that is out of range.
    LayerMask Meets(int layer) const { return HasLayer(kAllLayers, layer) ? _meets[layer] : 0; }
    void SetMeets(int layer, int other, bool meets) {
        _meets[layer] = meets ? _meets[layer] | 1 << other : _meets[layer] & ~(1 << other);
    }

    std::vector<std::string> names{"Default"};

private:
    std::array<LayerMask, kLayerCount> _meets;
};

}  // namespace Engine
