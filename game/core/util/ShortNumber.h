#pragma once

#include <string>
#include <string_view>

#include "engine/base/NumberText.h"

namespace Game {

/// A number of a thousand or more in thousands ("K"), millions ("M") or billions ("B"), whichever is the largest that
/// it reaches, with at most one decimal. The division is done in `Real`.
template <class Real, class Number>
std::string AbbreviateNumber(Number number) {
    const auto inUnits = [&](Real unit, std::string_view suffix) {
        return Engine::FormatNumberForDevice(static_cast<Real>(number) / unit, "0.#").append(suffix);
    };
    if (number >= 1'000'000'000) return inUnits(1e9, "B");
    if (number >= 1'000'000) return inUnits(1e6, "M");
    return inUnits(1e3, "K");
}

}  // namespace Game
