/*
 * Shortens currency amounts by way of a double, abbreviating from 1000 up.
 */
#include "game/core/util/BigNumberUtils.h"

#include "game/core/util/ShortNumber.h"

namespace Game::BigNumberUtils {

std::string ToKMB(const BigNumber& value) {
    const double number = value.ToDouble();
    return number >= 1000 ? AbbreviateNumber<double>(number) : FormatNumberForDevice(number, "0.#");
}

std::string ToKMB(const BigInteger& value) {
    const double number = value.ToDouble();
    // A smaller integer has no decimals to format, so its own text will do.
    return number >= 1000 ? AbbreviateNumber<double>(number) : value.ToString();
}

}  // namespace Game::BigNumberUtils
