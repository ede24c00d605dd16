/*
 * Picks a member by name from the list its owner builds, and throws when none fits the request.
 */
#include "game/core/events/Member.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/core/util/TypeName.h"

namespace Game {

std::string Member::ToString() const {
    return fmt::format("[Member: kind = {}, type = {}]", type == Kind::FIELD ? "FIELD" : "PROPERTY",
                       TypeName(NodeType()));
}

Member Member::Find(const Bindable* owner, const std::type_info& ownerType, std::string_view name, bool writable) {
    // An owner that is not Bindable arrives as null and ends in the same error as an unknown name.
    std::vector<Member> members = owner ? owner->Members() : std::vector<Member>();
    std::erase_if(members, [&](const Member& member) { return member._name != name; });
    if (members.empty()) {
        throw std::invalid_argument(
            fmt::format("Cannot find field or property named \"{}\" of type {}", name, TypeName(ownerType)));
    }
    // FIELD precedes PROPERTY in Kind, so the minimum is a field if one matched; among equals the
    // first listed wins.
    const Member& found = *std::ranges::min_element(members, {}, &Member::type);
    if (writable && !found._set) {
        throw std::invalid_argument(fmt::format("Property \"{}\" of {} is not writable", name, TypeName(ownerType)));
    }
    return found;
}

}  // namespace Game
