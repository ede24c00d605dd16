#pragma once

#include <string>
#include <string_view>

namespace Game {

/// An amount behind its currency's icon, which is the first inline sprite of the label that shows it.
inline std::string PriceText(std::string_view amount) {
    return "<sprite index=0>" + std::string(amount);
}

}  // namespace Game
