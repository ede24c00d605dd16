#pragma once

#include <boost/describe/enum.hpp>

namespace Game {

/// The shape of a cost curve over the level L.
enum class PolynomialOption {
    /// Base + (GrowthRate x L) ^ Exponent
    BaseLevel,
    /// Base + (GrowthRate + L ^ Exponent) x L
    BaseLevelSumLevel,
    /// Base x GrowthRate ^ Exponent, the same at every level
    BaseLevelExpo
};
BOOST_DESCRIBE_ENUM(PolynomialOption, BaseLevel, BaseLevelSumLevel, BaseLevelExpo)

/// How the cost or the value of an upgrade or a card grows with its level.
struct PolynomialData {
    float GetCost(int level) const;
    /// Values always grow in a straight line.
    float GetPlusValue(int level) const { return Base + GrowthRate * static_cast<float>(level); }

    float Base = 0;
    float GrowthRate = 0;
    float Exponent = 0;
    Game::PolynomialOption PolynomialOption = Game::PolynomialOption::BaseLevel;
    bool IsInteger = false;
};

}  // namespace Game
