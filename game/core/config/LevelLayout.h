#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/core/Prelude.h"

namespace Game {

/// One brick of a layout.
struct BrickPlacement {
    static constexpr float kSmallWidth = 0.8f;
    static constexpr float kLargeWidth = 1.6f;

    /// In world units; bricks are square.
    float Width() const { return isLarge ? kLargeWidth : kSmallWidth; }

    /// Of its middle, relative to the level's object.
    Vec2 position{0};
    /// Before it grows with episode and level. A brick pays what its health was.
    float baseHealth = 1;
    bool isLarge = false;
    /// Drawn with gold fittings.
    bool isTreasure = false;
};

/// An arrangement of bricks, from which the scene makes a level template.
struct LevelLayout {
    std::string name;
    std::vector<BrickPlacement> bricks;
};

}  // namespace Game
