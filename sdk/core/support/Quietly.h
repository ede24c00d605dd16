#pragma once

namespace Zorbe {

/// Makes a call whose failure must neither spread nor be reported, and says whether it got through.
template <class Call>
bool Quietly(Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Zorbe
