/*
 * Turns layer names into bit numbers by their place in one launch-wide list, and records which
 * layers meet in a table that each change writes from both sides.
 */
#include "engine/physics/Layers.h"

#include "engine/physics/LayerTable.h"
#include "engine/scene/Application.h"

namespace Engine::Layers {

int Define(std::string_view name) {
    auto& names = LaunchState<LayerTable>().names;
    if (std::ranges::find(names, name) == names.end()) {
        // Sixteen names fit, with "Default" already among them; a name that is in the list never
        // reaches this check, even when the list is full.
        if (names.size() == kLayerCount) throw std::length_error("No physics layer is left for " + std::string(name));
        names.emplace_back(name);
    }
    return ByName(name);
}

int ByName(std::string_view name) {
    const auto& names = LaunchState<LayerTable>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument("There is no physics layer " + std::string(name));
    return static_cast<int>(found - names.begin());
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) mask |= 1 << ByName(name);
    return mask;
}

void SetCollision(int layerA, int layerB, bool collide) {
    if (!HasLayer(kAllLayers, layerA) || !HasLayer(kAllLayers, layerB))
        throw std::out_of_range("No such physics layer");
    // `Collide` reads only the row of its first layer, so both rows must agree or the answer would
    // depend on the order of the arguments.
    LaunchState<LayerTable>().SetMeets(layerA, layerB, collide);
    LaunchState<LayerTable>().SetMeets(layerB, layerA, collide);
}

void SetCollisions(int layer, LayerMask others) {
    for (int other = 0; other < kLayerCount; ++other) SetCollision(layer, other, HasLayer(others, other));
}

bool Collide(int layerA, int layerB) {
    return HasLayer(LaunchState<LayerTable>().Meets(layerA), layerB);
}

}  // namespace Engine::Layers
