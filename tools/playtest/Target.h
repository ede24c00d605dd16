#pragma once

#include "tools/playtest/Sight.h"

namespace Playtest {

/// What a command points at: `X,Y` is a window pixel from the top left, `"TEXT"` a label with exactly that text, and
/// anything else object names joined by "/", which occur in that order along an object's path and end with its own.
/// Spaces in names do not count.
class Target {
public:
    /// Throws `Failure` for an empty text or an open quotation.
    Target(std::string_view text);
    Target(const char* text) : Target(std::string_view(text)) {}
    Target(const std::string& text) : Target(std::string_view(text)) {}

    /// As it was written.
    const std::string& ToString() const { return _text; }
    const std::optional<Vec2>& Point() const { return _point; }
    /// Never true for a point.
    bool Matches(const Sight& sight) const;
    /// Every visible match, in hierarchy order.
    std::vector<Sight> FindAll() const;

private:
    std::string _text;
    std::optional<Vec2> _point;
    std::optional<std::string> _label;
    std::vector<std::string> _names;
};

}  // namespace Playtest
