#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "game/core/Prelude.h"

/// Short number texts, blends and list helpers. The texts use the device's decimal separator.
namespace Game::MyUtils {

/// For stats: "5.0", "150", "1.0K", "2.5M".
std::string ToKM(float number);
/// For counts and prices: "5", "999", "1.2K", "1M".
std::string ToKM(std::int64_t number);
inline std::string ToKM(int number) {
    return ToKM(std::int64_t{number});
}
/// "5.00", "150.26", "1.50K", "2000.00M".
std::string ToKM2Digit(float number);

/// The angle between the vectors, from 0 to 180 degrees: despite the name it has no sign.
float SignedAngleFast(const Vec3& from, const Vec3& to);
/// Adds the factor to red, green and blue.
Color WhitenColor(const Color& color, float factor);

/// From `a` to `c`, bent toward `b`; `t` is clamped.
float Lerp3(float a, float b, float c, float t);
Vec3 Lerp3(const Vec3& a, const Vec3& b, const Vec3& c, float t);

/// Throws `std::out_of_range` for an index outside the list.
template <class T>
void Swap(std::vector<T>& list, int index1, int index2) {
    const auto isInside = [&](int index) { return index >= 0 && index < std::ssize(list); };
    if (!isInside(index1) || !isInside(index2)) throw std::out_of_range("One or both indices are out of range.");
    std::swap(list[index1], list[index2]);
}

/// A new generator, seeded from the launch's own.
Random NewGenerator();

template <class T>
void Shuffle(std::vector<T>& list) {
    Random random = NewGenerator();
    for (int count = static_cast<int>(list.size()); count > 1; --count) Swap(list, random.Range(0, count), count - 1);
}

}  // namespace Game::MyUtils
