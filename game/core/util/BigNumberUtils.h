#pragma once

#include <string>

#include "engine/base/BigInteger.h"
#include "engine/base/BigNumber.h"
#include "game/core/Prelude.h"

/// Short texts of currency amounts, with the device's decimal separator.
namespace Game::BigNumberUtils {

/// "12.5", "999", "1K", "1.5M", "2500B".
std::string ToKMB(const BigNumber& value);
std::string ToKMB(const BigInteger& value);

}  // namespace Game::BigNumberUtils
