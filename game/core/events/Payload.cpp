/*
 * Turns a payload into text by trying a fixed list of types, and builds the error for a read as
 * the wrong type.
 */
#include "game/core/events/Payload.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "game/core/Enums.h"
#include "game/core/util/TypeName.h"

namespace Game {
namespace {

/// Writes the payload's text if it holds one of these types.
template <class... Types>
bool WriteText(const Payload& payload, std::string& text) {
    // The fold stops at the first exact type match. The comma makes a match true whatever the
    // text, so an empty std::string gives empty text, not its type name.
    return ((payload.Is<Types>() && (text = ToText(payload.As<Types>()), true)) || ...);
}

}  // namespace

std::string Payload::ToString() const {
    if (IsEmpty()) return {};
    std::string text;
    const bool hasText =
        WriteText<bool, int, float, std::string, EntityUnitType, CardEnum, WorkshopUpgrade, CurrencyType>(*this, text);
    return hasText ? text : TypeName(*_type);
}

void Payload::FailAs(const std::type_info& wanted) const {
    throw std::invalid_argument(
        fmt::format("Expected a payload of type {} but got {}", TypeName(wanted), _type ? TypeName(*_type) : "none"));
}

}  // namespace Game
