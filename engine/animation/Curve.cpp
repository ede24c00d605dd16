/*
 * Passes a smooth cubic through the keys. The constructor sorts them and works out a slope for
 * each, and `Evaluate` blends two neighbouring keys with the slopes at both. Keys and slopes are
 * fixed together, so new keys need a new curve, as `Read` makes.
 */
#include "engine/animation/Curve.h"

#include "engine/base/json/Json.h"

namespace Engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so two keys at the same time keep their given order, and the jump goes from the
    // first to the second.
    std::ranges::stable_sort(_keys, {}, &Key::time);
    if (_keys.size() < 2) return;

    _slopes.push_back(Slope(_keys[0], _keys[1]));
    for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
        // The harmonic mean, and no slope at a peak, keep each stretch between its two keys.
        const float before = Slope(_keys[i - 1], _keys[i]);
        const float after = Slope(_keys[i], _keys[i + 1]);
        // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5. The result stays below twice the gentler
        // slope.
        _slopes.push_back(before * after > 0 ? 2 * before * after / (before + after) : 0);
    }
    _slopes.push_back(Slope(_keys[_keys.size() - 2], _keys.back()));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time >= _keys.back().time) return _keys.back().value;
    // Written as a negation so that a NaN time also ends here, not in the search.
    if (!(time >= _keys.front().time)) return _keys.front().value;

    // The last key lies after `time`, so the search ends within the list and `span` is above 0.
    std::size_t i = 0;
    while (_keys[i + 1].time <= time) ++i;
    const float span = _keys[i + 1].time - _keys[i].time;
    const float rise = _keys[i + 1].value - _keys[i].value;
    const float leaving = _slopes[i] * span;
    const float arriving = _slopes[i + 1] * span;
    const float t = (time - _keys[i].time) / span;
    return _keys[i].value +
           t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

JsonValue JsonForm<Curve>::Write(const Curve& curve) {
    std::vector<Vec2> points;
    for (const Curve::Key& key : curve.Keys()) points.emplace_back(key.time, key.value);
    return ToJson(points);
}

void JsonForm<Curve>::Read(const JsonReader& json, Curve& curve) {
    if (json.IsNull()) return;
    std::vector<Curve::Key> keys;
    for (const Vec2 point : json.As<std::vector<Vec2>>()) keys.push_back({point.x, point.y});
    curve = Curve(std::move(keys));
}

}  // namespace Engine
