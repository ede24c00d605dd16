#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/base/json/JsonForm.h"

namespace Engine {

/// A value over time, given by keys and smooth between them. It never swings beyond two neighbouring keys, so two keys
/// alone make a straight line and two equal ones a rest. In JSON it is a list of [time, value] pairs.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    /// The keys may come in any order. Two at the same time make a jump.
    explicit Curve(std::vector<Key> keys);

    /// Holds the first and the last key's value outside their times; 0 without keys.
    float Evaluate(float time) const;

    std::span<const Key> Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;
};

template <>
struct JsonForm<Curve> {
    static JsonValue Write(const Curve& curve);
    static void Read(const JsonReader& json, Curve& curve);
};

}  // namespace Engine
