/*
 * Reads the written form of a target as a point, a quoted label or a path of names, and looks for
 * what fits it. FindAll lets LookAround filter by the last name to save work, and then has Matches
 * check each sight in full.
 */
#include "tools/playtest/Target.h"

#include <ranges>

#include "engine/base/NumberText.h"

namespace Playtest {
namespace {

std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ParseFloat(text.substr(0, comma));
    const auto y = ParseFloat(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

bool IsNamed(const SceneObject& object, const std::string& name) {
    // Only the object's name is stripped here; the constructor has already dropped the spaces from
    // the other.
    return std::ranges::equal(object.Name() | std::views::filter([](char c) { return c != ' '; }), name);
}

}  // namespace

Target::Target(std::string_view text) : _text(text), _point(ParsePoint(text)) {
    if (text.empty()) throw Failure("a target is missing");
    if (text.starts_with('"')) {
        // A lone quotation mark both starts and ends the text, hence the check on size.
        if (text.size() < 2 || !text.ends_with('"')) throw Failure("a closing quotation mark is missing");
        _label = text.substr(1, text.size() - 2);
    } else if (!_point) {
        // Starts with one empty name, so back() is valid both here and in Matches.
        _names.emplace_back();
        for (const char c : text) {
            if (c == '/') _names.emplace_back();
            if (c != '/' && c != ' ') _names.back() += c;
        }
    }
}

bool Target::Matches(const Sight& sight) const {
    if (_label) return sight.Says(*_label);
    if (_point || !IsNamed(*sight.object, _names.back())) return false;
    auto name = _names.rbegin() + 1;
    for (const SceneObject* above = sight.object->Parent(); above && name != _names.rend(); above = above->Parent()) {
        // Ancestors that do not fit are skipped: "Shop/Buy" finds a Buy in a Panel in a Shop.
        if (IsNamed(*above, *name)) ++name;
    }
    return name == _names.rend();
}

std::vector<Sight> Target::FindAll() const {
    std::vector<Sight> sights =
        LookAround([this](const SceneObject& object) { return _names.empty() || IsNamed(object, _names.back()); });
    std::erase_if(sights, [this](const Sight& sight) { return !Matches(sight); });
    return sights;
}

}  // namespace Playtest
