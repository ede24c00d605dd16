/*
 * Formats short numbers, blends values along a curve, and offers small colour, angle and random
 * helpers. The float texts share one helper that stops at millions.
 */
#include "game/core/util/MyUtils.h"

#include "engine/scene/Application.h"
#include "game/core/util/ShortNumber.h"

namespace Game::MyUtils {
namespace {

/// In millions or thousands where that is shorter. Plain numbers above 99 drop their trailing zeros.
std::string InMillionsAtMost(float number, std::string_view fixedPattern, std::string_view trimmedPattern) {
    if (number > 999'999) return FormatNumberForDevice(number / 1e6f, fixedPattern) + "M";
    if (number > 999) return FormatNumberForDevice(number / 1e3f, fixedPattern) + "K";
    return FormatNumberForDevice(number, number > 99 ? trimmedPattern : fixedPattern);
}

template <class Value>
Value Blend3(const Value& a, const Value& b, const Value& c, float t) {
    t = Clamp01(t);
    // Blending the two blends gives a quadratic curve: at 0.5 it is a quarter `a`, half `b` and a
    // quarter `c`, so it bends toward `b` without reaching it.
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

}  // namespace

std::string ToKM(float number) {
    // Billions are split off first, because the helper would write 2e9 as "2000.0M".
    return number > 1e9f ? FormatNumberForDevice(number / 1e9f, "0.0") + "B" : InMillionsAtMost(number, "0.0", "0.#");
}

std::string ToKM(std::int64_t number) {
    return number >= 1000 ? AbbreviateNumber<float>(number) : std::to_string(number);
}

std::string ToKM2Digit(float number) {
    return InMillionsAtMost(number, "0.00", "0.##");
}

float SignedAngleFast(const Vec3& from, const Vec3& to) {
    // The length of a cross product is not negative, which keeps the result within 0 to 180.
    // Neither vector needs unit length.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadToDeg;
}

Color WhitenColor(const Color& color, float factor) {
    return {Clamp01(color.r + factor), Clamp01(color.g + factor), Clamp01(color.b + factor), color.a};
}

float Lerp3(float a, float b, float c, float t) {
    return Blend3(a, b, c, t);
}

Vec3 Lerp3(const Vec3& a, const Vec3& b, const Vec3& c, float t) {
    return Blend3(a, b, c, t);
}

Random NewGenerator() {
    return Random(App().GetRandom().Next());
}

}  // namespace Game::MyUtils
