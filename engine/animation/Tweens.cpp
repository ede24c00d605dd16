/*
 * Builds tweens from a function that reads the start value and a blend that shows a progress
 * between start and end. The helpers go through `Value` or directly through `Custom`, which fills
 * in a blank state from `TweenSystem`. Their lambdas hold the object by reference, which relies on
 * the object also being the tween's owner. Killing and asking by id or owner searches the tweens
 * in use.
 */
#include "engine/animation/Tweens.h"

#include <array>

#include "engine/animation/TweenSystem.h"

namespace Engine::Tweens {
namespace {

/// The share of a punch that shows: swings to either side, each weaker and slower than the last, and then none.
float PunchShare(float progress, int swings, float elasticity) {
    // The signed height at which a swing ends. For 4 swings the peaks are 1, -0.75 times the
    // elasticity, 0.5 and 0. Swing -1 stands for the rest before the first one, and the last swing
    // returns to 0, so the punch ends on the start scale.
    const auto peak = [=](int swing) {
        if (swing < 0 || swing >= swings - 1) return 0.0f;
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };

    // Swing n, counted from 1, takes n parts of the time.
    float parts = Clamp01(progress) * static_cast<float>(swings * (swings + 1) / 2);
    // Finds the swing that the time falls in, and leaves in `parts` the time spent within it. With
    // 3 swings there are 6 parts; progress 0.5 gives 3, less 1 for the first swing leaves 2 of the
    // second's 2, so the result is the second peak.
    int swing = 0;
    while (swing < swings - 1 && parts > static_cast<float>(swing + 1)) parts -= static_cast<float>(++swing);
    return Lerp(peak(swing - 1), peak(swing), Eased(Ease::OutQuad, parts / static_cast<float>(swing + 1)));
}

struct CubicBezier {
    Vec3 At(float t) const {
        const float u = 1 - t;
        return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
    }

    /// The point at that share of the curve's length.
    Vec3 Along(float share) const {
        // The curve is measured as ten straight pieces, so an even share of length is a close
        // approximation, not an exact one.
        constexpr int kPieces = 10;
        // Gives the exact end, and also holds an ease that overshoots there.
        if (share >= 1) return end;

        std::array<float, kPieces + 1> lengths{};
        Vec3 last = start;
        for (int i = 1; i <= kPieces; ++i) {
            const Vec3 point = At(static_cast<float>(i) / kPieces);
            // Running totals: entry i is the length from the start to the end of piece i.
            lengths[i] = lengths[i - 1] + glm::distance(std::exchange(last, point), point);
        }
        const float wanted = share * lengths.back();
        // Covers a share of 0 or less, a curve of no length, and NaN, which `wanted <= 0` would
        // let through. Past this point the piece found has a length above 0, so the division below
        // is sound.
        if (!(wanted > 0)) return start;
        int piece = 0;
        while (lengths[piece + 1] < wanted) ++piece;
        // Interpolates within the piece. If the totals begin 0, 2, 4 and 2.5 is wanted, piece 1 is
        // a quarter done and t is (1 + 0.25) / 10 = 0.125.
        return At((static_cast<float>(piece) + (wanted - lengths[piece]) / (lengths[piece + 1] - lengths[piece])) /
                  kPieces);
    }

    Vec3 start, control1, control2, end;
};

}  // namespace

// The owner must be alive, since `Find` yields a state only for a live one. A negative duration
// becomes 0.
Tween Custom(TweenOwner owner, std::function<TweenValue()> read, Blend blend, TweenValue end, float duration) {
    TweenSystem& system = TweenSystem::Current();
    const Tween tween = system.Make(owner);
    TweenState& state = *system.Find(tween);
    state.read = std::move(read);
    state.blend = std::move(blend);
    state.endValue = end.channels;
    state.duration = std::max(0.0f, duration);
    return tween;
}

Tween Move(SceneObject& object, const Vec3& worldPosition, float duration) {
    return Value(
        object, [&object] { return object.Position(); }, [&object](const Vec3& now) { object.SetPosition(now); },
        worldPosition, duration);
}

Tween LocalMove(SceneObject& object, const Vec3& localPosition, float duration) {
    return Value(
        object, [&object] { return object.LocalPosition(); },
        [&object](const Vec3& now) { object.SetLocalPosition(now); }, localPosition, duration);
}

Tween LocalMoveY(SceneObject& object, float y, float duration) {
    // x and z are read again at each step, so whatever else moves the object along them meanwhile
    // is kept.
    const auto set = [&object](float now) {
        object.SetLocalPosition({object.LocalPosition().x, now, object.LocalPosition().z});
    };
    return Value(
        object, [&object] { return object.LocalPosition().y; }, set, y, duration);
}

Tween Scale(SceneObject& object, TweenValue scale, float duration) {
    return Value(
        object, [&object] { return object.LocalScale(); }, [&object](const Vec3& now) { object.SetLocalScale(now); },
        Vec3(scale.channels), duration);
}

Tween RotateZ(SceneObject& object, float degrees, float duration) {
    return Value(
        object, [&object] { return AngleZ(object.LocalRotation()); },
        [&object](float now) { object.SetLocalRotation(RotationZ(now)); }, degrees, duration);
}

// The end value is the size of the punch, not a target scale: the blend adds a share of it to the
// start scale. A vibrato of 10 over 0.75 seconds gives 7.5, cut to 7 swings.
Tween PunchScale(SceneObject& object, const Vec3& punch, float duration, int vibrato, float elasticity) {
    const int swings = std::max(2, TruncateToInt(static_cast<float>(vibrato) * duration));
    const auto blend = [&object, swings, elasticity](const Vec4& start, const Vec4& size, float progress) {
        object.SetLocalScale(Vec3(start + size * PunchShare(progress, swings, Clamp01(elasticity))));
    };
    const auto read = [&object] { return object.LocalScale(); };
    // `PunchShare` eases each swing itself; the default ease on top would distort their timing.
    return Custom(object, read, blend, punch, duration).SetEase(Ease::Linear);
}

Tween BezierPath(SceneObject& object, const Vec3& control1, const Vec3& control2, const Vec3& end, float duration) {
    // The start is read from the object, but the control points are fixed world positions and do
    // not shift with it.
    const auto blend = [&object, control1, control2](const Vec4& from, const Vec4& to, float progress) {
        object.SetPosition(CubicBezier{from, control1, control2, to}.Along(progress));
    };
    const auto read = [&object] { return object.Position(); };
    return Custom(object, read, blend, end, duration);
}

void Kill(std::string_view id) {
    // Tweens without an id hold an empty one, so an empty argument would otherwise kill them all.
    if (!id.empty()) TweenSystem::Current().KillWhere([id](const TweenState& tween) { return tween.id == id; });
}

void Kill(TweenOwner owner) {
    TweenSystem::Current().KillWhere([owner](const TweenState& tween) { return tween.owner.Get() == owner.tracked; });
}

bool IsPlaying(std::string_view id) {
    return !id.empty() && TweenSystem::Current().IsPlaying(id);
}

}  // namespace Engine::Tweens
