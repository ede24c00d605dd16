#pragma once

#include <string>

#include "sdk/core/actions/StartAction.h"

namespace Zorbe {

/// Asks a well-known site whether the internet can be reached; any answer counts. It blocks the thread that runs it,
/// and is `Done` after every run: without an answer the result is false and `Exception` tells why.
class NetCheckRequest : public TypedStartAction<bool> {
public:
    /// By the device's language, since not every site can be reached from every country.
    struct Sites {
        std::string persian = "https://www.aparat.com";
        std::string chinese = "https://www.baidu.com";
        std::string other = "https://www.wikipedia.org";
    };

    void Invoke() override;

    // Set these before it is run or scheduled.
    int TimeoutMs = 10000;
    Sites Addresses;

private:
    const std::string& Address() const;
};

}  // namespace Zorbe
