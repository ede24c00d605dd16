#include "sdk/core/sequences/Yielded.h"

#include <cmath>

#include "engine/base/Text.h"
#include "sdk/Namespace.h"

namespace Zorbe {
namespace {

template <class T>
T Required(const std::optional<T>& parsed) {
    if (!parsed) throw std::bad_cast();
    return *parsed;
}

}  // namespace

std::string Yielded::AsText() const {
    if (const auto* flag = GetIf<bool>()) return ToText(*flag);
    if (const auto* integer = GetIf<std::int64_t>()) return ToText(*integer);
    if (const auto* real = GetIf<float>()) return NumberToText(*real, DeviceDecimalSeparator());
    if (const auto* real = GetIf<double>()) return NumberToText(*real, DeviceDecimalSeparator());
    return std::any_cast<std::string>(_value);
}

bool Yielded::AsBool() const {
    if (const auto* text = GetIf<std::string>()) return Required(ParseBool(*text));
    return AsReal() != 0;
}

std::int64_t Yielded::AsInteger() const {
    if (const auto* integer = GetIf<std::int64_t>()) return *integer;
    if (const auto* text = GetIf<std::string>()) return Required(ParseInt64(*text));
    const double rounded = std::nearbyint(AsReal());
    if (std::isnan(rounded) || std::abs(rounded) >= 0x1p63) throw std::bad_cast();
    return static_cast<std::int64_t>(rounded);
}

double Yielded::AsReal() const {
    if (const auto* flag = GetIf<bool>()) return *flag;
    if (const auto* integer = GetIf<std::int64_t>()) return static_cast<double>(*integer);
    if (const auto* real = GetIf<float>()) return *real;
    if (const auto* real = GetIf<double>()) return *real;

    auto text = std::any_cast<std::string>(_value);
    const std::string_view separator = DeviceDecimalSeparator();
    if (const auto point = text.find(separator); point != std::string::npos)
        text.replace(point, separator.size(), 1, '.');
    return Required(ParseDouble(text));
}

}  // namespace Zorbe
