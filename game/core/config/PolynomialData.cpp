/*
 * Computes a cost in float from the level by the chosen formula; making it a whole number is left
 * to the caller.
 */
#include "game/core/config/PolynomialData.h"

#include <cmath>

namespace Game {

float PolynomialData::GetCost(int level) const {
    const auto x = static_cast<float>(level);
    switch (PolynomialOption) {
        // Base 10, GrowthRate 2 and Exponent 2 give 10 + 6^2 = 46 at level 3.
        case Game::PolynomialOption::BaseLevel: return Base + std::pow(GrowthRate * x, Exponent);
        case Game::PolynomialOption::BaseLevelSumLevel: return Base + (GrowthRate + std::pow(x, Exponent)) * x;
        case Game::PolynomialOption::BaseLevelExpo: return Base * std::pow(GrowthRate, Exponent);
    }
    return 0;
}

}  // namespace Game
