#pragma once

#include <initializer_list>
#include <string_view>

namespace Engine {

inline constexpr int kLayerCount = 16;

/// A set of physics layers: bit n stands for layer n.
using LayerMask = int;
inline constexpr LayerMask kAllLayers = (1 << kLayerCount) - 1;

constexpr bool HasLayer(LayerMask mask, int layer) {
    return layer >= 0 && layer < kLayerCount && (mask >> layer & 1);
}

/// The launch's named layers and which of them meet. Layer 0 is "Default", and at first every layer meets every other.
namespace Layers {

/// Gives the name the next free layer, unless it has one. Throws when all are taken.
int Define(std::string_view name);
/// Throws for a name that was not defined.
int ByName(std::string_view name);
LayerMask Mask(std::initializer_list<std::string_view> names);

/// Whether solids of the two layers push each other, and triggers of one sense solids of the other.
void SetCollision(int layerA, int layerB, bool collide);
/// The layer meets exactly those in the mask.
void SetCollisions(int layer, LayerMask others);
bool Collide(int layerA, int layerB);

}  // namespace Layers
}  // namespace Engine
