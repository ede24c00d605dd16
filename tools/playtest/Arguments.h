#pragma once

#include <optional>
#include <string_view>

#include "tools/playtest/Target.h"

namespace Playtest {

/// The words of one command line, taken from the left. One that is missing or malformed throws `Failure`.
class Arguments {
public:
    /// Leaves out the line's comment.
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    /// Up to the next space outside quotation marks.
    std::string_view Word();
    /// All that is left, without quotation marks around it.
    std::string_view Rest();
    Target NextTarget() { return Word(); }
    Vec2 Point();
    double Seconds();
    /// Throws when anything is left.
    void End() const;

private:
    std::string_view _rest;
};

}  // namespace Playtest
