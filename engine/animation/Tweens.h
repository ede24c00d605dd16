#pragma once

#include "engine/animation/Tween.h"
#include "engine/animation/TweenSequence.h"

/// Makes, finds and kills tweens. Durations are seconds of game time.
namespace Engine::Tweens {

/// Sets the value for a progress that runs from 0 at `start` to 1 at `end`, and beyond under some eases.
using Blend = std::function<void(const Vec4& start, const Vec4& end, float progress)>;

/// The most general tween; `read` gives the start value.
Tween Custom(TweenOwner owner, std::function<TweenValue()> read, Blend blend, TweenValue end, float duration);

/// Tweens a float, `Vec2`, `Vec3` or `Color`, whichever the getter returns. Neither function is called once the owner
/// is gone.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Tween Value(TweenOwner owner, Getter get, Setter set, const std::type_identity_t<T>& end, float duration) {
    const auto blend = [set](const Vec4& from, const Vec4& to, float progress) {
        const Vec4 value = progress == 1 ? to : Lerp(from, to, progress);
        if constexpr (std::is_same_v<T, float>) {
            set(value.x);
        } else if constexpr (std::is_same_v<T, Color>) {
            set(Color{value.r, value.g, value.b, value.a});
        } else {
            set(T(value));
        }
    };
    return Custom(owner, get, blend, end, duration);
}

// The object is the owner of these.
Tween Move(SceneObject& object, const Vec3& worldPosition, float duration);
Tween LocalMove(SceneObject& object, const Vec3& localPosition, float duration);
Tween LocalMoveY(SceneObject& object, float y, float duration);
/// To a `Vec3`, or to one number for all axes.
Tween Scale(SceneObject& object, TweenValue scale, float duration);
/// From the local angle, read as -180 to 180, to these degrees: 720 is two whole turns.
Tween RotateZ(SceneObject& object, float degrees, float duration);
/// Swells by `punch` and springs back to the start scale. `vibrato` is swings a second, of which there are at least
/// two; `elasticity`, from 0 to 1, is how far it swings below the start scale.
Tween PunchScale(SceneObject& object, const Vec3& punch, float duration, int vibrato, float elasticity);
/// Along a cubic Bezier curve in world space, from wherever the object is when the tween starts. The ease applies to
/// the distance travelled.
Tween BezierPath(SceneObject& object, const Vec3& control1, const Vec3& control2, const Vec3& end, float duration);

/// Kills every tween with this id, without completing it.
void Kill(std::string_view id);
/// Kills every tween of exactly this owner: an object's tweens are not those of its components.
void Kill(TweenOwner owner);
bool IsPlaying(std::string_view id);

}  // namespace Engine::Tweens
